// The page out of sight: a hidden tab or a window that lost the focus pauses the game and its
// sound, and the game goes on where it stood when the page is back.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, siteAndBrowser, tapStart, ui, waitForScene } from './support.mjs';

const shared = siteAndBrowser();

// Headless Chromium never hides its tabs, so the page is told it is hidden as a phone would.
async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('a hidden tab holds the splash and its sound until it shows again; so does a lost focus', async () => {
  const context = await shared.browser.newContext({ viewport: { width: 450, height: 800 } });
  const page = await openGame(context, shared.site.url);
  await tapStart(page);
  await page.waitForFunction(() => window.bt.audio.state === 'running');
  await setHidden(page, true);
  assert.equal(await page.evaluate(() => window.bt.away()), true);
  await page.waitForFunction(() => window.bt.audio.state === 'suspended', null, { timeout: 5000 });
  const frame = (await ui(page)).frame;
  await page.waitForTimeout(7000);  // the splash alone would have gone on to the title by now
  const held = await ui(page);
  assert.equal(held.scene, 'Splash');
  assert.ok(held.frame > frame, 'frames still run, with no game time in them');

  await setHidden(page, false);
  await page.waitForFunction(() => window.bt.audio.state === 'running', null, { timeout: 5000 });
  await waitForScene(page, 'Logo', 10000);

  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  await page.waitForFunction(() => window.bt.audio.state === 'suspended', null, { timeout: 5000 });
  await page.evaluate(() => window.dispatchEvent(new Event('focus')));
  await page.waitForFunction(() => window.bt.audio.state === 'running', null, { timeout: 5000 });
  assert.deepEqual(page.problems, []);
  await context.close();
});

// A stand-in for the Screen Wake Lock (headless Chromium does not grant the real one): it records
// what the page asks for, and lets go of the lock when the tab is hidden, as browsers do.
function fakeWakeLock() {
  const wake = { requests: 0, held: null };
  window.wake = wake;
  Object.defineProperty(navigator, 'wakeLock', {
    configurable: true,
    value: {
      request: async (type) => {
        if (type !== 'screen') throw new Error('not a screen lock');
        wake.requests += 1;
        const listeners = [];
        const lock = {
          released: false,
          addEventListener: (name, listener) => { if (name === 'release') listeners.push(listener); },
          release: async () => {
            if (lock.released) return;
            lock.released = true;
            listeners.forEach((listener) => listener());
          },
        };
        wake.held = lock;
        return lock;
      },
    },
  });
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') wake.held?.release();
  });
}

test('the screen is kept awake while the game plays, let go while it is paused, and asked for again', async () => {
  const context = await shared.browser.newContext({ viewport: { width: 450, height: 800 } });
  await context.addInitScript(fakeWakeLock);
  const page = await openGame(context, shared.site.url);
  await tapStart(page);
  const held = () => page.evaluate(() => !!window.wake.held && !window.wake.held.released);
  await page.waitForFunction(() => window.wake.held && !window.wake.held.released, null, { timeout: 5000 });

  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  await page.waitForFunction(() => window.wake.held.released, null, { timeout: 5000 });
  await page.evaluate(() => window.dispatchEvent(new Event('focus')));
  await page.waitForFunction(() => window.wake.held && !window.wake.held.released, null, { timeout: 5000 });

  await setHidden(page, true);
  assert.equal(await held(), false);
  await page.waitForTimeout(300);
  assert.equal(await held(), false, 'no lock is asked for while the tab is hidden');
  const requests = await page.evaluate(() => window.wake.requests);
  await setHidden(page, false);
  await page.waitForFunction((before) => window.wake.requests > before && !window.wake.held.released, requests,
    { timeout: 5000 });
  assert.deepEqual(page.problems, []);
  await context.close();
});
