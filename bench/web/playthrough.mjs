// The long run the browser benches play on a phone's screen: a new game's prologue (story), then a
// saved game with every picture and animation taken: taps in the main scene (main) and both books
// of the album leafed through (album). After each step it calls step(page, scene).
import {
  nameNewGame, objectNamed, openGame, press, seedFullAlbum, startFromTitle, tapCanvas, tapThroughStory, waitForObject,
} from '../../tests/web/support.mjs';

// PIXEL_RATIO is the phone's device pixel ratio (the page draws at most twice the design
// canvas's pixels: 1170 x 2080 at 3 on this 390 x 844 screen).
export function phone(pixelRatio) {
  return { viewport: { width: 390, height: 844 }, deviceScaleFactor: pixelRatio, isMobile: true, hasTouch: true };
}

// The count of frames when the scene first shows (checked on every frame, so that its first
// frame is counted in it).
const sceneStart = (page, scene) => page.waitForFunction((name) =>
  JSON.parse(UTF8ToString(Module._bt_web_dump_ui())).scene === name && window.bt.frames.count - 1,
scene, { polling: 'raf', timeout: 60000 }).then((handle) => handle.jsonValue());

// The prologue of a new game; start(page, frame) is told the frame the story first shows in.
export async function playPrologue(context, url, { start = async () => {}, step = async () => {} } = {}) {
  const page = await openGame(context, url);
  const storyStart = sceneStart(page, 'Story');
  await nameNewGame(page);
  await start(page, await storyStart);
  await tapThroughStory(page, async () => { await step(page, 'story'); return false; });
  await step(page, 'story');
  return page;
}

// The saved game's main scene and album, as for playPrologue.
export async function playMainAndAlbum(context, url, { start = async () => {}, step = async () => {} } = {}) {
  const seeder = await openGame(context, url);
  await seedFullAlbum(seeder);
  await seeder.close();
  const page = await openGame(context, url);
  const mainStart = sceneStart(page, 'Main');
  await startFromTitle(page, 'Main', 'AlbumBtn');
  await start(page, await mainStart);
  for (let i = 0; i < 80; ++i) {
    await tapCanvas(page, 200 + (i % 5) * 80, 600 + (i % 3) * 80);
    await page.waitForTimeout(40);
    if (i % 10 === 9) await step(page, 'main');
  }
  await page.waitForTimeout(1000);
  await step(page, 'main');
  await press(page, 'AlbumBtn');
  await waitForObject(page, 'Album_Next');
  for (const tab of ['StoryBook_Tab', 'AnimBook_Tab']) {
    await press(page, tab);
    await page.waitForTimeout(400);
    await step(page, 'album');
    for (let pages = 1; pages < 8 && (await objectNamed(page, 'Album_Next')); ++pages) {
      await press(page, 'Album_Next');
      await page.waitForTimeout(400);
      await step(page, 'album');
    }
  }
  return page;
}
