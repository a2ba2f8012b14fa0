// The browser build's download on throttled phone networks (the browser's own Fast 4G and Slow 4G
// presets): bytes over the network until the first frame and until everything has arrived, and the
// time from navigation to the first frame, for a first visit (empty caches).
//   node bench/web/first_frame.mjs [SITE_DIR] [RUNS]      (after bash scripts/web.sh --build)
import { launch, serveSite, siteDir } from '../../tests/web/support.mjs';

const networks = {
  'Fast 4G': { latency: 60 * 2.75, downloadThroughput: (9 * 1000 * 1000) / 8 * 0.9, uploadThroughput: (1.5 * 1000 * 1000) / 8 * 0.9 },
  'Slow 4G': { latency: 150 * 3.75, downloadThroughput: (1.6 * 1000 * 1000) / 8 * 0.9, uploadThroughput: (750 * 1000) / 8 * 0.9 },
};
const folder = process.argv[2] ?? siteDir;
const runs = Number(process.argv[3] ?? 3);

const site = await serveSite(folder);
const browser = await launch();
try {
  for (const [name, conditions] of Object.entries(networks)) {
    const results = [];
    for (let run = 0; run < runs; ++run) {
      // Without the service worker, whose own requests the throttling would not slow down.
      const context = await browser.newContext({ viewport: { width: 390, height: 844 }, serviceWorkers: 'block' });
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', { offline: false, ...conditions });
      let bytes = 0;
      cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
      await page.goto(site.url);
      await page.waitForFunction(() => window.bt && window.bt.firstFrameAt > 0, null, { timeout: 300000, polling: 50 });
      const firstFrame = await page.evaluate(() => window.bt.firstFrameAt);
      const atFirstFrame = bytes;
      // Everything: the rest of the content (this build), or nothing more (a build that loads it all first).
      await page.waitForFunction(() => window.bt.restReady !== false, null, { timeout: 300000, polling: 100 });
      await page.waitForTimeout(1000);
      results.push({ firstFrame, atFirstFrame, total: bytes });
      await context.close();
    }
    const median = (key) => results.map((r) => r[key]).sort((a, b) => a - b)[Math.floor(results.length / 2)];
    console.log(`${name}: first frame ${(median('firstFrame') / 1000).toFixed(2)} s (median of ${runs}), ` +
      `${(median('atFirstFrame') / 1e6).toFixed(2)} MB before it, ${(median('total') / 1e6).toFixed(2)} MB in all`);
  }
} finally {
  await browser.close();
  await site.close();
}
