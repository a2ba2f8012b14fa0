// The page's picture budget: leafing through a whole album book under a budget that holds only
// part of it closes the pictures drawn longest ago, and a page shown again looks as it did.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, press, seedFullAlbum, siteAndBrowser, startFromTitle, waitForObject } from './support.mjs';

const shared = siteAndBrowser();

// Room for what an album page shows and the pages on either side, not for the whole book.
const budget = 14 << 20;
const bookPages = 8;  // 48 pictures, 6 a page

async function leaf(page, button) {
  await press(page, button);
  await page.waitForTimeout(300);
}

test('pictures past the budget are closed, and a page shown again looks as it did', async () => {
  const context = await shared.browser.newContext();
  const seeder = await openGame(context, shared.site.url);
  await seedFullAlbum(seeder);
  await seeder.close();
  const page = await openGame(context, shared.site.url);
  await startFromTitle(page, 'Main', 'AlbumBtn');
  await page.evaluate((bytes) => { window.bt.pictures.budget = bytes; }, budget);
  await page.waitForTimeout(200);  // the main scene's pictures closed down to it
  await page.evaluate(() => { window.bt.pictures.peakDecodedBytes = window.bt.pictures.decodedBytes; });

  await press(page, 'AlbumBtn');
  await waitForObject(page, 'Album_Next');
  await page.waitForTimeout(300);
  const firstPage = await page.locator('#game').screenshot();
  const closedBefore = await page.evaluate(() => window.bt.pictures.closedBytes);
  for (let i = 0; i < bookPages - 1; ++i) await leaf(page, 'Album_Next');
  for (let i = 0; i < bookPages - 1; ++i) await leaf(page, 'Album_Previous');
  await page.waitForTimeout(300);

  const memory = await page.evaluate(() => ({ ...window.bt.pictures }));
  const mb = (bytes) => `${(bytes / 1048576).toFixed(1)} MB`;
  assert.equal(memory.pixelBudget, budget, 'a canvas of one pixel a unit');
  assert.ok(memory.peakDecodedBytes <= budget, `decoded pictures peaked at ${mb(memory.peakDecodedBytes)}`);
  assert.ok(memory.decodedBytes > 0 && memory.decodedBytes <= memory.bytes && memory.bytes <= budget,
    `${mb(memory.decodedBytes)} decoded, ${mb(memory.bytes)} with those being decoded`);
  assert.ok(memory.closedBytes > closedBefore, 'no album picture was closed');
  assert.ok((await page.locator('#game').screenshot()).equals(firstPage), 'the first page looks different');
  assert.deepEqual(page.problems, []);
  await context.close();
});
