// What the browser tests share: a static server for the built site, headless Chromium (Debian's,
// or CHROMIUM), a started game page, the game's visible UI and taps in canvas units.
import { createServer } from 'node:http';
import { after, before } from 'node:test';
import { mkdirSync } from 'node:fs';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const sourceDir = fileURLToPath(new URL('../..', import.meta.url));
export const siteDir = process.env.BUNNYTAP_SITE ?? join(sourceDir, 'build-web', 'site');
// Where the tests leave the screenshots worth looking at.
export const shotsDir = process.env.BUNNYTAP_SHOTS ?? join(sourceDir, 'build-web', 'shots');
mkdirSync(shotsDir, { recursive: true });

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.woff2': 'font/woff2', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Serves the site folder on a free port of this machine; resolves to { url, close }. With
// cacheSeconds, every answer may be kept that long by the browser's HTTP cache.
export async function serveSite(folder = siteDir, { cacheSeconds = 0 } = {}) {
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://localhost').pathname));
    const file = join(folder, path.endsWith('/') ? join(path, 'index.html') : path);
    if (!file.startsWith(folder)) { response.writeHead(403).end(); return; }
    try {
      if (!(await stat(file)).isFile()) throw new Error('not a file');
      const headers = { 'content-type': types[extname(file)] ?? 'application/octet-stream' };
      if (cacheSeconds) headers['cache-control'] = `max-age=${cacheSeconds}`;
      response.writeHead(200, headers);
      response.end(await readFile(file));
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) };
}

export function chromiumOptions(extraArgs = []) {
  const args = ['--autoplay-policy=no-user-gesture-required', '--disable-gpu', ...extraArgs];
  // Chromium's sandbox does not start as root; elsewhere it stays on.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return { executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: true, args };
}

export async function launch(extraArgs = []) { return chromium.launch(chromiumOptions(extraArgs)); }

// A test file's shared set-up: the built site on a local server and one headless Chromium, started
// before its tests and closed after them.
export function siteAndBrowser() {
  const shared = { site: undefined, browser: undefined };
  before(async () => {
    shared.site = await serveSite();
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.site?.close();
  });
  return shared;
}

// A profile folder that outlives the browser, for the tests that kill it.
export async function launchWithProfile(profileDir) {
  return chromium.launchPersistentContext(profileDir, { ...chromiumOptions(), viewport: { width: 450, height: 800 } });
}

// Opens the page and waits for the first frame behind the start screen.
export async function openGame(context, url) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(String(e)));
  await page.goto(url);
  await page.waitForFunction(() => window.bt && window.bt.firstFrameAt > 0, null, { timeout: 20000 });
  page.problems = problems;
  return page;
}

export async function tapStart(page) {
  await page.click('#start');
  await page.waitForFunction(() => window.bt.started);
}

export async function ui(page) {
  return page.evaluate(() => JSON.parse(UTF8ToString(Module._bt_web_dump_ui())));
}

export async function waitForScene(page, scene, timeout = 30000) {
  await page.waitForFunction((name) => {
    const dump = JSON.parse(UTF8ToString(Module._bt_web_dump_ui()));
    return dump.scene === name;
  }, scene, { timeout, polling: 100 });
}

// The page point of a canvas point.
export async function pagePoint(page, x, y) {
  const box = await page.locator('#game').boundingBox();
  return { x: box.x + (x * box.width) / 720, y: box.y + (y * box.height) / 1280 };
}

export async function tapCanvas(page, x, y) {
  const at = await pagePoint(page, x, y);
  await page.mouse.click(at.x, at.y);
}

// Taps the centre of the named object of the visible UI; fails when it is not on screen.
export async function press(page, name) {
  const object = (await ui(page)).objects.find((o) => o.name === name);
  if (!object) throw new Error(`no object ${name} on screen`);
  const [x, y, w, h] = object.rect;
  await tapCanvas(page, x + w / 2, y + h / 2);
}

// Puts these keys and values into IndexedDB as the page keeps its store. The page that plays
// them has to be opened after this one closes.
export async function seedStore(page, entries) {
  await page.evaluate((values) => new Promise((resolve, reject) => {
    const request = indexedDB.open('bunnytap', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('prefs');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const transaction = request.result.transaction('prefs', 'readwrite');
      for (const [key, value] of Object.entries(values)) transaction.objectStore('prefs').put(value, key);
      transaction.oncomplete = () => { request.result.close(); resolve(); };
    };
  }), entries);
}

// A game that has reached the main scene with that XP (小明 and his rabbit 湯圓), seeded as above.
export async function seedMainScene(page, xp) {
  await seedStore(page, {
    PlayerData: JSON.stringify({
      PlayerName: '小明', PetName: '湯圓', Level: 0, FirstStatus: 2, Chapter: 0, StoryIndex: 0, XP: xp, Item: 0,
      IsAllEnd: 0, IsRemoveAds: 0, IsUnLockAuto: 0,
    }),
  });
}

// A game in the main scene with every story picture and pet animation taken, seeded as above.
export async function seedFullAlbum(page) {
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

export async function storedRecord(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('bunnytap', 1);
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const entries = {};
      const cursor = request.result.transaction('prefs').objectStore('prefs').openCursor();
      cursor.onsuccess = () => {
        if (!cursor.result) { request.result.close(); resolve(entries); return; }
        entries[cursor.result.key] = cursor.result.value;
        cursor.result.continue();
      };
    };
  }));
}

// Chromium started by hand on a profile folder, so that a test can kill it outright
// (SIGKILL, as a phone ends a browser) and start it again on the same profile.
export async function spawnChromium(profileDir) {
  const { spawn } = await import('node:child_process');
  const options = chromiumOptions();
  const child = spawn(options.executablePath, [...options.args, '--headless=new', `--user-data-dir=${profileDir}`,
    '--remote-debugging-port=0', '--window-size=450,800', 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  const ended = new Promise((resolve) => child.on('exit', resolve));
  // The whole process group at once: a renderer left behind would go on writing into the profile.
  const kill = () => {
    try { process.kill(-child.pid, 'SIGKILL'); } catch { /* already gone */ }
    return ended;
  };
  try {
    const endpoint = await new Promise((resolve, reject) => {
      let text = '';
      child.stderr.on('data', (chunk) => {
        text += chunk;
        const found = /DevTools listening on (ws:\/\/\S+)/.exec(text);
        if (found) resolve(found[1]);
      });
      child.on('exit', () => reject(new Error(`Chromium ended before it listened: ${text}`)));
    });
    const browser = await chromium.connectOverCDP(endpoint);
    return { browser, context: browser.contexts()[0], kill };
  } catch (e) {
    await kill();
    throw e;
  }
}

export async function objectNamed(page, name) {
  return (await ui(page)).objects.find((o) => o.name === name);
}

// Waits until the named object draws and, for a button, can be pressed.
export async function waitForObject(page, name, timeout = 20000) {
  await page.waitForFunction((wanted) => {
    const dump = JSON.parse(UTF8ToString(Module._bt_web_dump_ui()));
    const found = dump.objects.find((o) => o.name === wanted);
    return found && (!found.button || found.button.interactable);
  }, name, { timeout, polling: 100 });
}

// Types into the field, once the game has focused it, through the IME as a phone keyboard does:
// a composition first, then the committed text.
export async function typeWithIme(page, field, composing, text, shownIn) {
  await page.waitForFunction((name) => {
    const dump = JSON.parse(UTF8ToString(Module._bt_web_dump_ui()));
    return dump.objects.some((o) => o.name === name && o.inputField && o.inputField.focused) &&
      document.activeElement === document.getElementById('ime');
  }, field);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.imeSetComposition', { text: composing, selectionStart: composing.length, selectionEnd: composing.length });
  await page.waitForFunction(([name, wanted]) => {
    const dump = JSON.parse(UTF8ToString(Module._bt_web_dump_ui()));
    return dump.objects.some((o) => o.name === name && o.text === wanted);
  }, [shownIn, composing], { timeout: 5000 });
  await cdp.send('Input.insertText', { text });
  await cdp.detach();
}

export async function playerRecord(page) {
  const text = (await storedRecord(page)).PlayerData;
  return text === undefined ? undefined : { text, record: JSON.parse(text) };
}

// Screens take input once their fade-in is over, as the scripts' waits allow for.
export const fadeSeconds = 1;

// From the start screen to the main scene of a new game: the title, the naming screen with both
// names typed through the IME, and the prologue played by taps. Returns the taps it took.
export async function playNewGameToMain(page) {
  await nameNewGame(page);
  const taps = await tapThroughStory(page);
  await waitForScene(page, 'Main');
  return taps;
}

// Taps the story on while it shows and done() says no; the taps it took.
export async function tapThroughStory(page, done = async () => false) {
  let taps = 0;
  for (; taps < 300 && (await ui(page)).scene === 'Story' && !(await done()); ++taps) {
    await tapCanvas(page, 360, 640);
    await page.waitForTimeout(120);
  }
  return taps;
}

// From the start screen through the title's start button into the scene it opens ("Name" for a new
// game, "Main" for a saved one), once that scene has faded in and its object shows.
export async function startFromTitle(page, scene, object) {
  await tapStart(page);
  await waitForScene(page, 'Logo');
  await waitForObject(page, 'Player_Btn');
  await page.waitForTimeout(fadeSeconds * 1000);
  await press(page, 'Player_Btn');
  await waitForScene(page, scene);
  await waitForObject(page, object);
  await page.waitForTimeout(fadeSeconds * 1000);
}

// From the start screen to the prologue: the title and the naming screen.
export async function nameNewGame(page) {
  await startFromTitle(page, 'Name', 'PlayerName_Input');
  await press(page, 'PlayerName_Input');
  await typeWithIme(page, 'PlayerName_Input', 'ㄒㄧㄠˇ', '小明', 'Name_Txt');
  // A composition left open when the other field is tapped is dropped, not typed there.
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.imeSetComposition', { text: 'ㄏ', selectionStart: 1, selectionEnd: 1 });
  await cdp.detach();
  await press(page, 'PetName_Input');
  await typeWithIme(page, 'PetName_Input', 'ㄊㄤ', '湯圓', 'PetName_Txt');
  await press(page, 'Confirm_Btn');
  await waitForScene(page, 'Story');
}

// The frame times the page measured (ms, window.bt.frames) from frame `from` on, as many as its
// ring still holds: each frame's main-thread time, its callback's and its draw worker's, and the
// count of frames so far (the `from` of the next read).
export async function frameTimesSince(page, from = 0) {
  return page.evaluate((first) => {
    const { times, scripts, draws, count } = window.bt.frames;
    const start = Math.max(first, count - times.length);
    const kept = { times: [], scripts: [], draws: [], count, lost: start - first };
    for (let i = start; i < count; ++i) {
      kept.times.push(times[i % times.length]);
      kept.scripts.push(scripts[i % times.length]);
      kept.draws.push(draws[i % times.length]);
    }
    return kept;
  }, from);
}

// Waits for two frames of the game after the current one.
export async function nextFrames(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}
