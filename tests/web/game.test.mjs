// The browser build end to end in headless Chromium: the page, a whole new game, the saved
// record against the desktop's, and a browser killed right after a tap.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { desktopFrame, desktopGame, haveDesktop } from './desktop.mjs';
import {
  fadeSeconds, frameTimesSince, nextFrames, openGame, playNewGameToMain, playerRecord, press, siteAndBrowser, spawnChromium,
  tapCanvas, tapStart, waitForObject, waitForScene,
} from './support.mjs';

const viewport = { width: 450, height: 800 };
const shared = siteAndBrowser();

async function freshPage(options = {}) {
  const context = await shared.browser.newContext({ viewport, ...options });
  return { context, page: await openGame(context, shared.site.url) };
}

// Mean difference per colour channel (0..255) of two pictures shrunk to 45 x 80, in the page.
async function pictureDifference(page, pngA, pngB) {
  return page.evaluate(async ([a, b]) => {
    const pixels = async (base64) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
      const canvas = new OffscreenCanvas(45, 80);
      const ctx = canvas.getContext('2d');
      ctx.drawImage(bitmap, 0, 0, 45, 80);
      return ctx.getImageData(0, 0, 45, 80).data;
    };
    const [pa, pb] = [await pixels(a), await pixels(b)];
    let sum = 0;
    for (let i = 0; i < pa.length; i += 4) for (let c = 0; c < 3; ++c) sum += Math.abs(pa[i + c] - pb[i + c]);
    return sum / ((pa.length / 4) * 3);
  }, [pngA.toString('base64'), pngB.toString('base64')]);
}

// How many canvas pixels differ between the canvas as the frames drew it, each only where it
// changed, and the same frame drawn whole. The game is paused (the window loses the focus) so
// that its frame stands still meanwhile.
async function pixelsUnlikeWholeFrame(page) {
  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  for (let i = 0; i < 3; ++i) await nextFrames(page);
  const differing = await page.evaluate(async () => {
    const pixels = async () => (await window.bt.canvasPixels()).data;
    const twoFrames = () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    const inParts = await pixels();
    window.bt.canvasStale = true;
    await twoFrames();
    const whole = await pixels();
    let count = 0;
    for (let i = 0; i < whole.length; i += 4) {
      if (whole[i] !== inParts[i] || whole[i + 1] !== inParts[i + 1] || whole[i + 2] !== inParts[i + 2]) ++count;
    }
    return count;
  });
  await page.evaluate(() => window.dispatchEvent(new Event('focus')));
  return differing;
}

const frameFigures = (times) => {
  const sorted = [...times].sort((x, y) => x - y);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return `median ${at(0.5).toFixed(2)} ms, 95th percentile ${at(0.95).toFixed(2)} ms over ${sorted.length} frames`;
};

describe('the page', () => {
  test('says what is missing when the browser lacks WebAssembly, IndexedDB or a canvas a worker can draw on', async () => {
    for (const [feature, hide] of [['WebAssembly', () => { delete window.WebAssembly; }],
      ['IndexedDB', () => { Object.defineProperty(window, 'indexedDB', { value: undefined }); }],
      ['Canvas', () => { delete HTMLCanvasElement.prototype.transferControlToOffscreen; }]]) {
      const context = await shared.browser.newContext({ viewport });
      await context.addInitScript(hide);
      const page = await context.newPage();
      await page.goto(shared.site.url);
      await page.waitForFunction((name) => document.getElementById('message').textContent.includes(name), feature);
      assert.equal(await page.locator('#start').isVisible(), false);
      await context.close();
    }
  });

  test('draws the first frame behind the start screen, then the splash and the title like the desktop, with sound', async (t) => {
    const { context, page } = await freshPage();
    const firstFrame = await page.evaluate(() => window.bt.firstFrameAt);
    t.diagnostic(`first frame ${firstFrame.toFixed(0)} ms after navigation`);
    assert.ok(await page.locator('#start').isVisible());
    await tapStart(page);
    await waitForScene(page, 'Logo');
    await waitForObject(page, 'Player_Btn');
    await page.waitForTimeout(1500);
    const title = await page.locator('#game').screenshot();
    if (haveDesktop) {
      const difference = await pictureDifference(page, title, await desktopFrame('Logo', 240));
      t.diagnostic(`title against the desktop's frame: ${difference.toFixed(1)} of 255`);
      assert.ok(difference < 24, `the title differs from the desktop's by ${difference}`);
    }
    await press(page, 'Player_Btn');
    await page.waitForFunction(() => window.bt.audio.state === 'running' &&
      [...window.bt.voices.values()].some((voice) => voice.source !== null), null, { timeout: 5000 });
    assert.deepEqual(page.problems, []);
    await context.close();
  });

  test('plays offline after the first visit', async () => {
    const { context, page } = await freshPage();
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => window.bt && window.bt.firstFrameAt > 0, null, { timeout: 20000 });
    await context.close();
  });
});

describe('a new game', () => {
  test('named through the IME, prologue by taps, taps counted, resumed after a reload, saved as the desktop saves', async (t) => {
    const { context, page } = await freshPage();
    const storyTaps = await playNewGameToMain(page);
    t.diagnostic(`prologue in ${storyTaps} taps; story frames: ${frameFigures((await frameTimesSince(page)).times)}`);
    await page.waitForTimeout(1000);
    const arrived = await playerRecord(page);
    assert.equal(arrived.record.PlayerName, '小明');
    assert.equal(arrived.record.PetName, '湯圓');
    assert.equal(arrived.record.FirstStatus, 2);

    const mainTaps = 6;
    for (let i = 0; i < mainTaps; ++i) {
      await tapCanvas(page, 360, 700);
      await page.waitForTimeout(80);
    }
    await nextFrames(page);
    const tapped = await playerRecord(page);
    const gain = (tapped.record.XP - arrived.record.XP) / mainTaps;
    assert.ok(gain >= 1 && Number.isInteger(gain), `${mainTaps} taps gave ${tapped.record.XP - arrived.record.XP} XP`);
    assert.equal(await pixelsUnlikeWholeFrame(page), 0, 'the canvas drawn in parts shows what the whole frame does');
    const before = (await frameTimesSince(page)).count;
    await page.waitForTimeout(1000);
    const { times } = await frameTimesSince(page, before);
    t.diagnostic(`main frames: ${frameFigures(times)}`);
    assert.ok(times.length >= 20, `${times.length} frames measured in a second`);
    assert.ok(times.every((ms) => Number.isFinite(ms) && ms > 0 && ms < 1000), `frame times ${times}`);

    await page.reload();
    await page.waitForFunction(() => window.bt && window.bt.firstFrameAt > 0);
    await tapStart(page);
    await waitForScene(page, 'Logo');
    await waitForObject(page, 'Player_Btn');
    await page.waitForTimeout(fadeSeconds * 1000);
    await press(page, 'Player_Btn');
    await waitForScene(page, 'Main');
    assert.equal((await playerRecord(page)).text, tapped.text);

    if (haveDesktop) {
      const desktop = await desktopGame(tapped.record.XP / gain);
      assert.equal(desktop.status, 0);
      assert.equal(tapped.text, desktop.store.PlayerData);
    }
    await context.close();
  });

  test('keeps the tap that came right before the browser was killed', async () => {
    const profile = await mkdtemp(join(tmpdir(), 'bunnytap-profile-'));
    let chromium;
    try {
      chromium = await spawnChromium(profile);
      let page = await openGame(chromium.context, shared.site.url);
      await playNewGameToMain(page);
      await page.waitForTimeout(1000);
      const before = (await playerRecord(page)).record.XP;
      await tapCanvas(page, 360, 700);
      // The kill comes as soon as the tap's save is readable in IndexedDB: its commit finishes
      // after the game's write call returns, so a kill before that may lose the tap.
      for (let frames = 0; frames < 300 && (await playerRecord(page)).record.XP === before; ++frames) await nextFrames(page);
      await chromium.kill();

      chromium = await spawnChromium(profile);
      page = await openGame(chromium.context, shared.site.url);
      const after = (await playerRecord(page)).record.XP;
      assert.ok(after > before, `XP ${before} before the tap, ${after} after the browser was killed`);
    } finally {
      // A browser left running would keep the test runner waiting on it for good.
      await chromium?.kill();
      // The killed browser's last processes may still be closing files in it.
      await rm(profile, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
    }
  });
});
