// The page on phones: a soft keyboard's deletions and replacements reach the name field, the
// hidden input follows the field when the phone turns, the 全螢幕 button never covers what the
// game draws, and a save that fails tells a browser player what they can do.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  objectNamed, openGame, pagePoint, playNewGameToMain, press, shotsDir, siteAndBrowser, startFromTitle,
  tapCanvas, waitForObject,
} from './support.mjs';

const shared = siteAndBrowser();

const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

async function focusedNameField(page) {
  await startFromTitle(page, 'Name', 'PlayerName_Input');
  await press(page, 'PlayerName_Input');
  await page.waitForFunction(() => document.activeElement === document.getElementById('ime') &&
    JSON.parse(UTF8ToString(Module._bt_web_dump_ui())).objects.some((o) => o.name === 'PlayerName_Input' && o.inputField.focused));
}

const fieldShows = (page, text) => page.waitForFunction((wanted) => JSON.parse(UTF8ToString(Module._bt_web_dump_ui()))
  .objects.some((o) => o.name === 'Name_Txt' && o.text === wanted), text, { timeout: 5000 });

test('a phone keyboard deletes, replaces and autocorrects in the name field', async () => {
  const context = await shared.browser.newContext(phone);
  const page = await openGame(context, shared.site.url);
  await focusedNameField(page);
  const cdp = await context.newCDPSession(page);
  // A soft keyboard's backspace: keyCode 229, the deletion made by the browser as an input event.
  const softBackspace = () => cdp.send('Input.dispatchKeyEvent',
    { type: 'keyDown', key: 'Unidentified', windowsVirtualKeyCode: 229, commands: ['deleteBackward'] });
  const steps = [
    ['typed', () => cdp.send('Input.insertText', { text: '小明明' }), '小明明'],
    ['deleted with the soft backspace', softBackspace, '小明'],
    ['a word composed and then corrected', async () => {
      await cdp.send('Input.imeSetComposition', { text: 'helo', selectionStart: 4, selectionEnd: 4 });
      await cdp.send('Input.insertText', { text: 'hello' });
    }, '小明hello'],
    ['a word replaced by autocorrect', async () => {
      await page.evaluate(() => document.getElementById('ime').setSelectionRange(2, 7));
      await cdp.send('Input.insertText', { text: 'Hi' });
    }, '小明Hi'],
    ['everything deleted', async () => { for (let i = 0; i < 5; ++i) await softBackspace(); }, ''],
  ];
  for (const [what, act, shown] of steps) {
    await act();
    await fieldShows(page, shown).catch(() => assert.fail(`${what}: the field does not show "${shown}"`));
  }
  await cdp.detach();
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('the hidden input stays over the name field when the phone turns', async () => {
  const context = await shared.browser.newContext(phone);
  const page = await openGame(context, shared.site.url);
  await focusedNameField(page);
  for (const viewport of [{ width: 844, height: 390 }, { width: 390, height: 844 }]) {
    await page.setViewportSize(viewport);
    await page.waitForTimeout(300);
    const [x, y, w, h] = (await objectNamed(page, 'PlayerName_Input')).rect;
    const corner = await pagePoint(page, x, y);
    const far = await pagePoint(page, x + w, y + h);
    const input = await page.locator('#ime').boundingBox();
    for (const [got, wanted] of [[input.x, corner.x], [input.y, corner.y], [input.width, far.x - corner.x], [input.height, far.y - corner.y]])
      assert.ok(Math.abs(got - wanted) < 2, `${JSON.stringify(viewport)}: input at ${JSON.stringify(input)}, field from ${JSON.stringify(corner)} to ${JSON.stringify(far)}`);
  }
  await context.close();
});

// Canvas rectangles of what the game draws, the full-screen backgrounds aside, and the button's.
async function buttonAndDrawn(page) {
  return page.evaluate(() => {
    const box = document.getElementById('game').getBoundingClientRect();
    const b = document.getElementById('fullscreen').getBoundingClientRect();
    const unit = box.width / 720;
    const objects = JSON.parse(UTF8ToString(Module._bt_web_dump_ui())).objects;
    return {
      shown: getComputedStyle(document.getElementById('fullscreen')).display !== 'none',
      button: [(b.left - box.left) / unit, (b.top - box.top) / unit, b.width / unit, b.height / unit],
      drawn: objects.filter((o) => o.rect[2] * o.rect[3] < 0.5 * 720 * 1280).map((o) => ({ name: o.name, rect: o.rect })),
    };
  });
}

const overlap = (a, b) => a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];

test('the 全螢幕 button is as big as the game\'s controls and covers nothing the game draws, on short phones, tall phones and desktops', async () => {
  const context = await shared.browser.newContext({ viewport: { width: 360, height: 640 } });
  const page = await openGame(context, shared.site.url);
  await playNewGameToMain(page);
  for (const [width, height] of [[360, 640], [360, 560], [390, 844], [1280, 720]]) {
    await page.setViewportSize({ width, height });
    await page.waitForTimeout(1200);
    const { shown, button, drawn } = await buttonAndDrawn(page);
    assert.ok(shown, `${width} x ${height}: the button shows`);
    assert.ok(button[2] >= 88 && button[3] >= 88, `${width} x ${height}: the button is ${button.map(Math.round)}, under 88 x 88 canvas units`);
    const covered = drawn.filter((o) => overlap(button, o.rect)).map((o) => o.name);
    assert.deepEqual(covered, [], `${width} x ${height}: the button at ${button.map(Math.round)} covers ${covered}`);
    if (width === 360 && height === 560) await page.screenshot({ path: `${shotsDir}/phone-360x560.png` });
  }
  await context.close();
});

test('a save that fails in the browser says what a browser player can do, and play goes on', async () => {
  const context = await shared.browser.newContext({ viewport: { width: 390, height: 844 } });
  const page = await openGame(context, shared.site.url);
  await playNewGameToMain(page);
  await page.evaluate(() => {
    IDBObjectStore.prototype.put = function () { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
  });
  await tapCanvas(page, 360, 700);
  await waitForObject(page, 'Btn_Single');
  const info = (await objectNamed(page, 'Info_Txt')).text;
  assert.match(info, /儲存空間/);
  assert.match(info, /無痕/);
  assert.match(info, /匯出存檔/);
  assert.doesNotMatch(info, /磁碟|資料夾/);
  await page.waitForTimeout(1000);
  await page.screenshot({ path: `${shotsDir}/save-failed.png` });
  await press(page, 'Btn_Single');
  await tapCanvas(page, 360, 700);
  await context.close();
});
