// Memory of the browser build's pictures in headless Chromium on a phone's screen, over the long
// run of bench/web/playthrough.mjs: the peak of the decoded pictures' bytes (full size and
// copies, as the page's picture budget counts them) and of the page's JavaScript heap, per
// scene and over the whole run, beside the budget.
//   node bench/web/pictures.mjs [SITE_DIR] [PIXEL_RATIO]      (after bash scripts/web.sh --build)
import { loadavg } from 'node:os';
import { launch, serveSite, siteDir } from '../../tests/web/support.mjs';
import { phone, playMainAndAlbum, playPrologue } from './playthrough.mjs';

const folder = process.argv[2] ?? siteDir;
const pixelRatio = Number(process.argv[3] ?? 3);
const peaks = {};
let budget = 0;

// Samples the page's figures on every frame until stopped; step() files the peaks under a scene.
async function watch(page) {
  await page.evaluate(() => {
    const seen = { pictures: 0, heap: 0 };
    window.benchPeaks = seen;
    const sample = () => {
      seen.pictures = Math.max(seen.pictures, window.bt.pictures.decodedBytes);
      if (performance.memory) seen.heap = Math.max(seen.heap, performance.memory.usedJSHeapSize);
      requestAnimationFrame(sample);
    };
    sample();
  });
}

async function step(page, scene) {
  const seen = await page.evaluate(() => {
    const taken = { ...window.benchPeaks, budget: window.bt.pictures.pixelBudget };
    window.benchPeaks.pictures = window.bt.pictures.decodedBytes;
    window.benchPeaks.heap = 0;
    return taken;
  });
  const peak = peaks[scene] ?? { pictures: 0, heap: 0 };
  peaks[scene] = { pictures: Math.max(peak.pictures, seen.pictures), heap: Math.max(peak.heap, seen.heap) };
  budget = seen.budget;
}

const site = await serveSite(folder);
// The heap's size is read through performance.memory, precise only with this switch.
const browser = await launch(['--enable-precise-memory-info']);
try {
  for (const play of [playPrologue, playMainAndAlbum]) {
    const context = await browser.newContext(phone(pixelRatio));
    await play(context, site.url, { start: watch, step });
    await context.close();
  }
  const mb = (bytes) => (bytes / 1048576).toFixed(1).padStart(9);
  console.log(`scene  ${'pictures'.padStart(9)}${'JS heap'.padStart(9)}   (peak MB; budget ${mb(budget).trim()} MB in canvas pixels;` +
    ` pixel ratio ${pixelRatio}; load average ${loadavg().map((l) => l.toFixed(1)).join(' ')})`);
  for (const [name, peak] of Object.entries(peaks)) console.log(`${name.padEnd(6)} ${mb(peak.pictures)}${mb(peak.heap)}`);
  const all = Object.values(peaks);
  console.log(`all    ${mb(Math.max(...all.map((p) => p.pictures)))}${mb(Math.max(...all.map((p) => p.heap)))}`);
} finally {
  await browser.close();
  await site.close();
}
