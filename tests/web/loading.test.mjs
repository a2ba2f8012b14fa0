// Loading on real networks: a file that fails or stalls says what failed, in Chinese, and 重試
// carries on; a broken program says so in Chinese with the detail apart; the start screen shows
// the title's art; the pack holds no authoring files; the rest of the content comes while the
// first scenes play, and a scene that needs it before it came waits and says so.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  fadeSeconds, openGame, press, shotsDir, siteAndBrowser, tapStart, ui, waitForObject, waitForScene,
} from './support.mjs';

const shared = siteAndBrowser();

// A page whose requests the test can intercept (a service worker would answer them itself).
async function interceptedPage(routes) {
  const context = await shared.browser.newContext({ viewport: { width: 390, height: 844 }, serviceWorkers: 'block' });
  for (const [pattern, handler] of routes) await context.route(pattern, handler);
  const page = await context.newPage();
  page.problems = [];
  page.on('pageerror', (e) => page.problems.push(String(e)));
  await page.goto(shared.site.url);
  return { context, page };
}

const coverText = (page) => page.evaluate(() => ({
  message: document.getElementById('message').textContent,
  detail: document.getElementById('detail').textContent,
  button: getComputedStyle(document.getElementById('start')).display === 'none' ? '' : document.getElementById('start').textContent,
}));

async function waitForMessage(page, words, timeout = 10000) {
  await page.waitForFunction((text) => document.getElementById('message').textContent.includes(text), words, { timeout });
  return coverText(page);
}

const hasLatin = (text) => /[A-Za-z]/.test(text);

describe('a download that fails', () => {
  const cases = [
    ['a missing content pack', '**/content-1.*', (route) => route.fulfill({ status: 404 }), '網站上找不到遊戲內容', /content-1\..*HTTP 404/],
    ['a dropped connection during the program', '**/bunnytap.*.wasm*', (route) => route.abort('internetdisconnected'), '網路連線可能中斷了', /bunnytap\..*\.wasm/],
    ['a server error on the font', '**/font.*.woff2', (route) => route.fulfill({ status: 503 }), '網站暫時無法提供字型', /HTTP 503/],
  ];
  for (const [name, pattern, fail, words, detail] of cases) {
    test(`${name} says so in Chinese, and 重試 loads the game`, async () => {
      let failing = true;
      const { context, page } = await interceptedPage([[pattern, (route) => (failing ? fail(route) : route.continue())]]);
      const shown = await waitForMessage(page, words);
      assert.equal(shown.button, '重試');
      assert.match(shown.detail, detail);
      assert.ok(!hasLatin(shown.message), shown.message);
      if (name.startsWith('a missing')) await page.screenshot({ path: `${shotsDir}/failed-load.png` });
      failing = false;
      await page.click('#start');
      await page.waitForFunction(() => window.bt.firstFrameAt > 0, null, { timeout: 20000 });
      assert.deepEqual(page.problems, []);
      await context.close();
    });
  }

  test('a download that stalls for 15 s says so and 重試 starts it again', async () => {
    let stalling = true;
    const { context, page } = await interceptedPage([['**/content-1.*', (route) => { if (!stalling) route.continue(); }]]);
    const shown = await waitForMessage(page, '超過 15 秒沒有收到資料', 25000);
    assert.equal(shown.button, '重試');
    stalling = false;
    await page.click('#start');
    await page.waitForFunction(() => window.bt.firstFrameAt > 0, null, { timeout: 20000 });
    await context.close();
  });

  test('a program that cannot run says so in Chinese, the technical detail apart', async () => {
    const { context, page } = await interceptedPage([['**/bunnytap.*.wasm*',
      (route) => route.fulfill({ status: 200, contentType: 'application/wasm', body: Buffer.from('not a program') })]]);
    const shown = await waitForMessage(page, '遊戲出錯而停止了');
    assert.ok(!hasLatin(shown.message), shown.message);
    assert.match(shown.detail, /^詳細資訊：.*(CompileError|Aborted)/);
    assert.equal(shown.button, '重試');
    await context.close();
  });
});

describe('the content', () => {
  test('leaves authoring files out and gives the browser WebP pictures', async () => {
    const page = await shared.browser.newPage();
    await page.goto(shared.site.url);
    const names = await page.evaluate(async () => {
      const build = JSON.parse(document.getElementById('build').textContent);
      const all = [];
      for (const part of build.content) {
        const bytes = new Uint8Array(await (await fetch(part.file)).arrayBuffer());
        const length = new DataView(bytes.buffer).getUint32(4, true);
        all.push(...JSON.parse(new TextDecoder().decode(bytes.subarray(8, 8 + length))).map((entry) => entry[0]));
      }
      return all;
    });
    await page.close();
    assert.ok(names.includes('settings.json'));
    assert.deepEqual(names.filter((name) => name.endsWith('.md')), []);
    const pictures = names.filter((name) => /\.(png|webp)$/.test(name));
    assert.ok(pictures.filter((name) => name.endsWith('.webp')).length > 0.9 * pictures.length, pictures.join(' '));
  });

  test('the start screen shows the title art, and a scene that needs the rest waits for it and says so', async () => {
    // A returning player, whose title leads straight to the main scene: the pet and the rest of
    // the main scene are in the second part, which the network holds back.
    const context = await shared.browser.newContext({ viewport: { width: 390, height: 844 }, serviceWorkers: 'block' });
    const setup = await openGame(context, shared.site.url);
    await setup.evaluate(() => new Promise((resolve) => {
      const request = indexedDB.open('bunnytap', 1);
      request.onsuccess = () => {
        const write = request.result.transaction('prefs', 'readwrite');
        write.objectStore('prefs').put('{"PlayerName":"小明","PetName":"湯圓","FirstStatus":2}', 'PlayerData');
        write.oncomplete = () => { request.result.close(); resolve(); };
      };
    }));
    await setup.close();
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await context.route('**/content-2.*', async (route) => { await held; await route.continue(); });
    const page = await openGame(context, shared.site.url);
    assert.match(await page.evaluate(() => getComputedStyle(document.getElementById('cover')).backgroundImage), /url\("blob:/);
    await page.screenshot({ path: `${shotsDir}/start-screen.png` });

    await tapStart(page);
    await waitForScene(page, 'Logo');
    await waitForObject(page, 'Player_Btn');
    await page.waitForTimeout(fadeSeconds * 1000);
    await press(page, 'Player_Btn');
    await page.waitForFunction(() => document.getElementById('notice').textContent.includes('正在下載其餘的遊戲內容'));
    await page.waitForTimeout(500);
    assert.equal((await ui(page)).scene, 'Logo', 'the title waits');
    await page.screenshot({ path: `${shotsDir}/waiting-for-content.png` });
    release();
    await waitForScene(page, 'Main');
    await page.waitForFunction(() => !document.getElementById('notice').classList.contains('shown'));
    assert.deepEqual(page.problems, []);
    await context.close();
  });
});
