// Save files in the browser: 匯出存檔 downloads the whole store as a save file, 匯入存檔 opens the
// file picker, asks, and puts the chosen save in IndexedDB.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  openGame, pagePoint, press, seedMainScene, siteAndBrowser, startFromTitle, storedRecord, ui, waitForObject,
  waitForScene,
} from './support.mjs';

const shared = siteAndBrowser();
let scratch;

before(async () => {
  scratch = await mkdtemp(join(tmpdir(), 'bunnytap-saves-'));
});
after(async () => {
  if (scratch) await rm(scratch, { recursive: true, force: true });
});

async function toSettings(page) {
  await startFromTitle(page, 'Main', 'SettingBtn');
  await press(page, 'SettingBtn');
  await waitForObject(page, 'Export_Btn');
  await scrollIntoView(page, 'Import_Btn');
}

// The save rows sit below the fold of the settings list: the wheel brings them up.
async function scrollIntoView(page, name) {
  const list = (await ui(page)).objects.find((o) => o.name === 'Setting_List');
  const [x, y, w, h] = list.rect;
  for (let turns = 0; turns < 30; turns += 1) {
    const object = (await ui(page)).objects.find((o) => o.name === name);
    if (object && object.rect[1] + object.rect[3] <= y + h) return;
    const at = await pagePoint(page, x + w / 2, y + h / 2);
    await page.mouse.move(at.x, at.y);
    await page.mouse.wheel(0, 120);
    await page.waitForTimeout(50);
  }
  throw new Error(`${name} stays below the settings list`);
}

test('a save is downloaded, picked again and put in place of the game after a question', async () => {
  const context = await shared.browser.newContext({ viewport: { width: 450, height: 800 }, acceptDownloads: true });
  let page = await openGame(context, shared.site.url);
  await seedMainScene(page, 40);
  await page.close();  // one tab plays at a time: the seeded game opens in a page of its own
  page = await openGame(context, shared.site.url);
  await toSettings(page);

  const downloading = page.waitForEvent('download');
  await press(page, 'Export_Btn');
  const download = await downloading;
  assert.match(download.suggestedFilename(), /^bunnytap-save-\d{8}-\d{6}\.json$/);
  const file = join(scratch, download.suggestedFilename());
  await download.saveAs(file);
  const save = JSON.parse(await readFile(file, 'utf8'));
  assert.equal(save.format, 'bunnytap-save');
  assert.equal(save.version, 1);
  assert.equal(JSON.parse(save.prefs.PlayerData).PlayerName, '小明');
  await waitForObject(page, 'Btn_Single');
  await page.waitForTimeout(600);  // the notice's pop
  await press(page, 'Btn_Single');
  await page.waitForFunction(() => !JSON.parse(UTF8ToString(Module._bt_web_dump_ui())).objects
    .some((o) => o.name === 'Btn_Single'), null, { timeout: 5000 });

  // The same save with more XP, as if taken on another device.
  const recordThere = JSON.parse(save.prefs.PlayerData);
  recordThere.XP = 250;
  save.prefs.PlayerData = JSON.stringify(recordThere);
  await writeFile(file, JSON.stringify(save));
  const choosing = page.waitForEvent('filechooser');
  await press(page, 'Import_Btn');
  await (await choosing).setFiles(file);
  await waitForObject(page, 'Btn_Action');
  await page.waitForTimeout(600);
  const keepingOld = page.waitForEvent('download');
  await press(page, 'Btn_Action');
  assert.match((await keepingOld).suggestedFilename(), /^bunnytap-save-before-import-\d{8}-\d{6}\.json$/);
  await waitForScene(page, 'Logo');
  const stored = await storedRecord(page);
  assert.equal(JSON.parse(stored.PlayerData).XP, 250);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('a file that is not a save changes nothing', async () => {
  const context = await shared.browser.newContext({ viewport: { width: 450, height: 800 } });
  let page = await openGame(context, shared.site.url);
  await seedMainScene(page, 40);
  await page.close();  // one tab plays at a time: the seeded game opens in a page of its own
  page = await openGame(context, shared.site.url);
  await toSettings(page);
  const file = join(scratch, 'notes.json');
  await writeFile(file, '{"format": "bunnytap-save", "version": 7, "prefs": {}}');
  const choosing = page.waitForEvent('filechooser');
  await press(page, 'Import_Btn');
  await (await choosing).setFiles(file);
  await page.waitForFunction(() => JSON.parse(UTF8ToString(Module._bt_web_dump_ui())).objects
    .some((o) => o.name === 'Info_Txt' && o.text.includes('其他版本') && !o.text.includes('version')), null, { timeout: 5000 });
  assert.equal(JSON.parse((await storedRecord(page)).PlayerData).XP >= 40, true);
  await context.close();
});
