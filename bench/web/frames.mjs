// Frame times of the browser build in headless Chromium on a phone's screen, as the page measures
// them: the main thread's time for each frame, from the start of its animation-frame callback
// until the canvas is drawn (the callback alone beside it). Plays a new game's prologue (story), then a saved game with every picture and
// animation taken: taps in the main scene (main) and leafs through both books of the album
// (album). Prints, per scene, the frames, their median, 95th percentile and longest, and how many
// took over 16.7 ms, and the same for the callback alone. The game's first frame (drawn behind the
// start screen) is left out.
//   node bench/web/frames.mjs [SITE_DIR] [PIXEL_RATIO]      (after bash scripts/web.sh --build)
// PIXEL_RATIO is the phone's device pixel ratio, 3 by default (the page draws at most twice the
// design canvas's pixels: 1170 x 2080 on this 390 x 844 screen).
import { loadavg } from 'node:os';
import { frameTimesSince, launch, serveSite, siteDir } from '../../tests/web/support.mjs';
import { phone, playMainAndAlbum, playPrologue } from './playthrough.mjs';

const folder = process.argv[2] ?? siteDir;
const scenes = Object.fromEntries(['story', 'main', 'album'].map((name) => [name, { times: [], scripts: [] }]));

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
  const column = (text, width = 9) => String(text).padStart(width);
  console.log(`scene  ${['frames', 'median', 'p95', 'longest', '> 16.7'].map((h) => column(h)).join('')}` +
    `${column('callback median / p95 / longest', 34)}${column('> 16.7', 9)}   (ms; load average ${loadavg().map((l) => l.toFixed(1)).join(' ')})`);
  for (const [name, { times, scripts }] of Object.entries(scenes)) {
    const at = (list, q) => {
      const sorted = [...list].sort((x, y) => x - y);
      return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))].toFixed(2);
    };
    console.log(`${name.padEnd(6)} ${column(times.length)}${column(at(times, 0.5))}${column(at(times, 0.95))}` +
      `${column(at(times, 1))}${column(times.filter((t) => t > 16.7).length)}` +
      `${column(`${at(scripts, 0.5)} / ${at(scripts, 0.95)} / ${at(scripts, 1)}`, 34)}` +
      `${column(scripts.filter((t) => t > 16.7).length)}`);
  }
} finally {
  await browser.close();
  await site.close();
}
