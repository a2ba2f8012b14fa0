// One game per site: a second tab of the same browser asks before it plays, and the tab it
// takes over from stops and saves nothing more, so neither overwrites the other's progress.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  nextFrames, openGame, playerRecord, playNewGameToMain, shotsDir, siteAndBrowser, tapCanvas,
} from './support.mjs';

const shared = siteAndBrowser();

const viewport = { width: 390, height: 844 };
const coverSays = (page, words) => page.waitForFunction((text) => document.getElementById('message').textContent.includes(text), words);

async function secondTab(context) {
  const page = await context.newPage();
  page.problems = [];
  page.on('pageerror', (e) => page.problems.push(String(e)));
  await page.goto(shared.site.url);
  await coverSays(page, '遊戲已在另一個分頁開啟');
  assert.equal(await page.locator('#start').textContent(), '在這裡玩');
  assert.equal(await page.evaluate(() => window.bt.firstFrameAt), 0, 'it does not start by itself');
  return page;
}

test('a second tab asks; playing there stops the first, which then saves nothing', async () => {
  const context = await shared.browser.newContext({ viewport });
  const first = await openGame(context, shared.site.url);
  await playNewGameToMain(first);
  await tapCanvas(first, 360, 700);
  await first.waitForTimeout(500);
  const played = (await playerRecord(first)).record.XP;

  const second = await secondTab(context);
  await second.screenshot({ path: `${shotsDir}/second-tab.png` });
  await second.click('#start');
  await second.waitForFunction(() => window.bt.firstFrameAt > 0, null, { timeout: 20000 });
  await coverSays(first, '這個分頁已停止');
  await first.screenshot({ path: `${shotsDir}/first-tab-stopped.png` });

  await first.mouse.click(195, 600);  // on the stopped tab: nothing reaches the game
  await nextFrames(second);
  assert.equal((await playerRecord(second)).record.XP, played, 'the stopped tab wrote nothing');
  assert.deepEqual([...first.problems, ...second.problems], []);
  await context.close();
});

test('a waiting second tab starts by itself when the first one closes', async () => {
  const context = await shared.browser.newContext({ viewport });
  const first = await openGame(context, shared.site.url);
  const second = await secondTab(context);
  await first.close();
  await second.waitForFunction(() => window.bt.firstFrameAt > 0, null, { timeout: 20000 });
  assert.equal(await second.locator('#start').textContent(), '點一下開始');
  await context.close();
});
