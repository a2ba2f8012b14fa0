// What the browser tests share: a static server for the built site, headless Chromium (Debian's,
// or CHROMIUM), a started game page, the game's visible UI and taps in canvas units.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const sourceDir = fileURLToPath(new URL('../..', import.meta.url));
export const siteDir = process.env.BUNNYTAP_SITE ?? join(sourceDir, 'build-web', 'site');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.woff2': 'font/woff2', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Serves the site folder on a free port of this machine; resolves to { url, close }.
export async function serveSite(folder = siteDir) {
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://localhost').pathname));
    const file = join(folder, path.endsWith('/') ? join(path, 'index.html') : path);
    if (!file.startsWith(folder)) { response.writeHead(403).end(); return; }
    try {
      if (!(await stat(file)).isFile()) throw new Error('not a file');
      response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream' });
      response.end(await readFile(file));
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) };
}

export function chromiumOptions() {
  const args = ['--autoplay-policy=no-user-gesture-required', '--disable-gpu'];
  // Chromium's sandbox does not start as root; elsewhere it stays on.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return { executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: true, args };
}

export async function launch() { return chromium.launch(chromiumOptions()); }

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
