// Frame times of the browser build in headless Chromium on a phone's screen, as the page measures
// them: the main thread's time for each frame, from the start of its animation-frame callback
// until the canvas is drawn (the callback alone beside it). Plays a new game's prologue (story), then a saved game with every picture and
// animation taken: taps in the main scene (main) and leafs through both books of the album
// (album). Prints, per scene, the frames, their median, 95th percentile and longest, and how many
// took over 16.7 ms. The game's first frame (drawn behind the start screen) is left out.
//   node bench/web/frames.mjs [SITE_DIR] [PIXEL_RATIO]      (after bash scripts/web.sh --build)
// PIXEL_RATIO is the phone's device pixel ratio, 3 by default (the page draws at most twice the
// design canvas's pixels: 1170 x 2080 on this 390 x 844 screen).
import { loadavg } from 'node:os';
import {
  frameTimesSince, launch, nameNewGame, objectNamed, openGame, press, seedStore, serveSite, siteDir, startFromTitle, tapCanvas, tapThroughStory,
  waitForObject,
} from '../../tests/web/support.mjs';

const folder = process.argv[2] ?? siteDir;
const phone = {
  viewport: { width: 390, height: 844 }, deviceScaleFactor: Number(process.argv[3] ?? 3), isMobile: true, hasTouch: true,
};
const scenes = Object.fromEntries(['story', 'main', 'album'].map((name) => [name, { times: [], scripts: [] }]));

// Files the frames from the last read on under a scene (take); from(count) moves the mark.
function frameReader(page) {
  let mark = 0;
  return {
    from: (count) => { mark = count; },
    take: async (scene) => {
      const got = await frameTimesSince(page, mark);
      if (got.lost) console.warn(`${got.lost} frames of ${scene} came and went unread`);
      scenes[scene].times.push(...got.times);
      scenes[scene].scripts.push(...got.scripts);
      mark = got.count;
    },
  };
}

// The count of frames when the scene first shows (checked on every frame, so that its first
// frame is counted in it).
const sceneStart = (page, scene) => page.waitForFunction((name) =>
  JSON.parse(UTF8ToString(Module._bt_web_dump_ui())).scene === name && window.bt.frames.count - 1,
scene, { polling: 'raf', timeout: 60000 }).then((handle) => handle.jsonValue());

// A saved game in the main scene with every story picture and pet animation taken, written to
// IndexedDB as the page keeps it; the page that plays it is opened after this one closes.
async function seedFullAlbum(page) {
  const entries = {
    PlayerData: JSON.stringify({
      PlayerName: '小明', PetName: '湯圓', Level: 0, FirstStatus: 2, Chapter: 1, StoryIndex: 6, XP: 100, Item: 0,
      IsAllEnd: 0, IsRemoveAds: 0, IsUnLockAuto: 0,
    }),
  };
  for (let i = 0; i < 48; ++i) entries[`Picture_${i}_Status`] = 1;
  for (const name of ['Idle', 'Run', 'stand', 'ch1', 'ch2', 'ch3', 'ch4', 'sick']) entries[name] = 1;
  await seedStore(page, entries);
}

async function story(browser, url) {
  const context = await browser.newContext(phone);
  const page = await openGame(context, url);
  const frames = frameReader(page);
  const storyStart = sceneStart(page, 'Story');
  await nameNewGame(page);
  frames.from(await storyStart);
  await tapThroughStory(page, async () => { await frames.take('story'); return false; });
  await frames.take('story');
  await context.close();
}

async function mainAndAlbum(browser, url) {
  const context = await browser.newContext(phone);
  const seeder = await openGame(context, url);
  await seedFullAlbum(seeder);
  await seeder.close();
  const page = await openGame(context, url);
  const frames = frameReader(page);
  const mainStart = sceneStart(page, 'Main');
  await startFromTitle(page, 'Main', 'AlbumBtn');
  frames.from(await mainStart);
  for (let i = 0; i < 80; ++i) {
    await tapCanvas(page, 200 + (i % 5) * 80, 600 + (i % 3) * 80);
    await page.waitForTimeout(40);
    if (i % 10 === 9) await frames.take('main');
  }
  await page.waitForTimeout(1000);
  await frames.take('main');
  await press(page, 'AlbumBtn');
  await waitForObject(page, 'Album_Next');
  for (const tab of ['StoryBook_Tab', 'AnimBook_Tab']) {
    await press(page, tab);
    await page.waitForTimeout(400);
    await frames.take('album');
    for (let pages = 1; pages < 8 && (await objectNamed(page, 'Album_Next')); ++pages) {
      await press(page, 'Album_Next');
      await page.waitForTimeout(400);
      await frames.take('album');
    }
  }
  await context.close();
}

const site = await serveSite(folder);
const browser = await launch();
try {
  await story(browser, site.url);
  await mainAndAlbum(browser, site.url);
  const column = (text, width = 9) => String(text).padStart(width);
  console.log(`scene  ${['frames', 'median', 'p95', 'longest', '> 16.7'].map((h) => column(h)).join('')}` +
    `${column('callback median / p95', 24)}   (ms; load average ${loadavg().map((l) => l.toFixed(1)).join(' ')})`);
  for (const [name, { times, scripts }] of Object.entries(scenes)) {
    const at = (list, q) => {
      const sorted = [...list].sort((x, y) => x - y);
      return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))].toFixed(2);
    };
    console.log(`${name.padEnd(6)} ${column(times.length)}${column(at(times, 0.5))}${column(at(times, 0.95))}` +
      `${column(at(times, 1))}${column(times.filter((t) => t > 16.7).length)}` +
      `${column(`${at(scripts, 0.5)} / ${at(scripts, 0.95)}`, 24)}`);
  }
} finally {
  await browser.close();
  await site.close();
}
