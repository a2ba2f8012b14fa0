// Frame times of the browser build in headless Chromium on a phone's screen, as the page measures
// them, on both threads that make a frame: the main thread's time, from the start of its
// animation-frame callback until that thread is free again (the callback alone beside it), and
// the draw worker's, from the callback handing the frame's commands over until the worker has
// drawn them on the canvas (over the frames that changed the canvas). A frame is late when
// either took over 16.7 ms. Plays a new game's prologue (story), then a saved game with every
// picture and animation taken: taps in the main scene (main) and leafs through both books of the
// album (album). Prints, per scene, the frames and how many were late, then for the main thread,
// the callback and the worker: median / 95th percentile / longest, and how many took over
// 16.7 ms. The game's first frame (drawn behind the start screen) is left out.
//   node bench/web/frames.mjs [SITE_DIR] [PIXEL_RATIO]      (after bash scripts/web.sh --build)
// PIXEL_RATIO is the phone's device pixel ratio, 3 by default (the page draws at most twice the
// design canvas's pixels: 1170 x 2080 on this 390 x 844 screen).
import { loadavg } from 'node:os';
import { frameTimesSince, launch, serveSite, siteDir } from '../../tests/web/support.mjs';
import { phone, playMainAndAlbum, playPrologue } from './playthrough.mjs';

const folder = process.argv[2] ?? siteDir;
const scenes = Object.fromEntries(['story', 'main', 'album'].map((name) => [name, { times: [], scripts: [], draws: [] }]));

// Files the frames from the last read on under a scene (step); start moves the mark to the frame
// the run's first scene shows in.
function frameReader() {
  let mark = 0;
  return {
    start: async (page, count) => { mark = count; },
    step: async (page, scene) => {
      const got = await frameTimesSince(page, mark);
      if (got.lost) console.warn(`${got.lost} frames of ${scene} came and went unread`);
      scenes[scene].times.push(...got.times);
      scenes[scene].scripts.push(...got.scripts);
      scenes[scene].draws.push(...got.draws);
      mark = got.count;
    },
  };
}

const site = await serveSite(folder);
const browser = await launch();
try {
  for (const play of [playPrologue, playMainAndAlbum]) {
    const context = await browser.newContext(phone(Number(process.argv[3] ?? 3)));
    await play(context, site.url, frameReader());
    await context.close();
  }
  const over = (list) => list.filter((t) => t > 16.7).length;
  const figures = (list) => {
    if (!list.length) return '-';
    const sorted = [...list].sort((x, y) => x - y);
    const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))].toFixed(1);
    return `${at(0.5)} / ${at(0.95)} / ${at(1)}, ${over(list)}`;
  };
  const column = (text, width) => String(text).padStart(width);
  console.log(`scene  ${column('frames', 7)}${column('late', 6)}${column('main thread', 24)}${column('callback', 24)}` +
    `${column('draw worker', 24)}   (ms: median / p95 / longest, how many over 16.7; load average ` +
    `${loadavg().map((l) => l.toFixed(1)).join(' ')})`);
  for (const [name, { times, scripts, draws }] of Object.entries(scenes)) {
    const late = times.filter((t, i) => t > 16.7 || draws[i] > 16.7).length;
    console.log(`${name.padEnd(6)} ${column(times.length, 7)}${column(late, 6)}${column(figures(times), 24)}` +
      `${column(figures(scripts), 24)}${column(figures(draws.filter((t) => t > 0)), 24)}`);
  }
} finally {
  await browser.close();
  await site.close();
}
