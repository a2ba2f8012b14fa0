// The 分享 button in the browser: the system's share sheet takes a line about the rabbit and the
// page's address where the browser has one; elsewhere both go to the clipboard, and the game says so.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import {
  launch, objectNamed, openGame, press, seedMainScene, serveSite, shotsDir, startFromTitle,
} from './support.mjs';

let site;
let browser;

before(async () => {
  site = await serveSite();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await site?.close();
});

const shareText = '我在 bunnytap 養了一隻兔子「湯圓」，每天陪牠玩、幫牠拍照。你也來養一隻吧！';

async function noticeSays(page, text) {
  await page.waitForFunction((wanted) => JSON.parse(UTF8ToString(Module._bt_web_dump_ui())).objects
    .some((o) => o.name === 'Share_Notice_Text' && o.text === wanted), text, { timeout: 5000 });
}

// The browser's share call as the test makes it; undefined: the browser has none.
async function shareSheet(page, sheet) {
  await page.evaluate((source) => {
    window.offered = [];
    Object.defineProperty(navigator, 'share', { configurable: true, value: source && (0, eval)(source) });
    Object.defineProperty(navigator, 'canShare', { configurable: true, value: () => true });
  }, sheet);
}

test('the share sheet gets the line and the page address; without one both are copied, and the game says so',
  async () => {
    const context = await browser.newContext({ viewport: { width: 450, height: 800 } });
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: site.url });
    let page = await openGame(context, site.url);
    await seedMainScene(page, 40);
    await page.close();  // one tab plays at a time: the seeded game opens in a page of its own
    page = await openGame(context, site.url);
    await startFromTitle(page, 'Main', 'ShareBtn');

    await shareSheet(page, "() => Promise.reject(new DOMException('closed by the player', 'AbortError'))");
    await press(page, 'ShareBtn');
    await page.waitForTimeout(1000);
    assert.equal(await objectNamed(page, 'Share_Notice'), undefined, 'a closed sheet says nothing');

    await shareSheet(page, '(data) => { window.offered.push(data); return Promise.resolve(); }');
    await press(page, 'ShareBtn');
    await noticeSays(page, '謝謝你的分享！');
    assert.deepEqual(await page.evaluate(() => window.offered), [{ text: shareText, url: site.url }]);

    await shareSheet(page, undefined);
    await press(page, 'ShareBtn');
    await noticeSays(page, '已複製分享文字和網址，貼給朋友吧！');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), `${shareText}\n${site.url}`);
    await page.screenshot({ path: join(shotsDir, 'share-copied.png') });
    assert.deepEqual(page.problems, []);
    await context.close();
  });
