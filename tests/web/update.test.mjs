// A new build reaches a player who has the old one installed, even where the server lets the
// browser's HTTP cache keep every file for an hour: the page says once that it is ready, and
// the next visit plays it, with that build's program, content and font.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { appendFile, cp, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { launch, openGame, serveSite, shotsDir, siteDir, sourceDir } from './support.mjs';

const run = promisify(execFile);
const buildDir = join(siteDir, '..');

// The site again from the same program, content and font, with the page changed.
async function rebuild(folder, site) {
  const page = join(folder, 'page');
  await cp(join(sourceDir, 'platform', 'web', 'page'), page, { recursive: true });
  await appendFile(join(page, 'loader', 'main.js'), '\n// the next build\n');
  await run('python3', [join(sourceDir, 'platform', 'web', 'site', 'finish_site.py'), page, join(buildDir, 'program'),
    join(buildDir, 'content-packs'), join(buildDir, 'font.woff2'), join(sourceDir, 'content', 'Image', 'Anim', 'Idle.png'), site]);
}

const firstFrame = (page) => page.waitForFunction(() => window.bt && window.bt.firstFrameAt > 0, null, { timeout: 20000 });

test('a rebuilt site arrives: told once while the old build plays, played on the next visit', async () => {
  const folder = await mkdtemp(join(tmpdir(), 'bunnytap-update-'));
  const site = join(folder, 'site');
  await cp(siteDir, site, { recursive: true });
  const server = await serveSite(site, { cacheSeconds: 3600 });
  const browser = await launch();
  try {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
    const page = await openGame(context, server.url);
    const old = await page.evaluate(() => window.bt.build);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await firstFrame(page);
    assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);

    await rebuild(folder, site);
    await page.reload();
    await firstFrame(page);
    assert.equal(await page.evaluate(() => window.bt.build), old, 'this visit plays the build it started with');
    await page.waitForFunction(() => document.getElementById('notice').textContent === '新版本已準備好，重新開啟即可更新',
      null, { timeout: 20000 });
    await page.waitForTimeout(500);  // the notice slides in
    await page.screenshot({ path: `${shotsDir}/update-ready.png` });

    await page.reload();
    await firstFrame(page);
    const next = await page.evaluate(() => window.bt.build);
    assert.notEqual(next, old);
    assert.equal(await page.evaluate(() => document.getElementById('notice').classList.contains('shown')), false,
      'nothing more to tell');
    assert.deepEqual(page.problems, []);
    await context.close();
  } finally {
    await browser.close();
    await server.close();
    await rm(folder, { recursive: true, force: true });
  }
});
