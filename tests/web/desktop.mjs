// The desktop program as the reference the page is compared with: the same scene drawn
// offscreen, and the same game played by the scripted runner on the headless backend.
import { execFile } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { sourceDir } from './support.mjs';

const run = promisify(execFile);
export const desktopProgram = process.env.BUNNYTAP_DESKTOP ?? join(sourceDir, 'build', 'app', 'bunnytap');
export const haveDesktop = existsSync(desktopProgram);
const content = join(sourceDir, 'content');

async function inScratch(work) {
  const folder = await mkdtemp(join(tmpdir(), 'bunnytap-web-'));
  try { return await work(folder); } finally { await rm(folder, { recursive: true, force: true }); }
}

// The frame of the scene as a PNG, drawn offscreen by the desktop backend.
export function desktopFrame(scene, frame) {
  return inScratch(async (folder) => {
    const png = join(folder, 'frame.png');
    await run(desktopProgram, ['--content', content, '--offscreen', '--data', folder, '--scene', scene,
      '--screenshot', `${png}@${frame}`]);
    return readFile(png);
  });
}

// Plays the steps headless on a fresh store; the exit status and the last dump-store.
export function desktopScript(steps) {
  return inScratch(async (folder) => {
    const script = join(folder, 'game.txt');
    await writeFile(script, steps.join('\n') + '\n');
    let stdout;
    try {
      ({ stdout } = await run(desktopProgram, ['--content', content, '--headless', '--data', folder, '--script', script],
        { maxBuffer: 1 << 24 }));
    } catch (e) {
      return { status: e.code ?? 1, store: null };
    }
    const dumps = stdout.trim().split('\n');
    return { status: 0, store: dumps[0] ? JSON.parse(dumps[dumps.length - 1]) : null };
  });
}

export const namingSteps = ['wait-scene Logo', 'frames 60', 'press Player_Btn', 'wait-scene Name', 'frames 40',
  'press PlayerName_Input', 'type 小明', 'press PetName_Input', 'type 湯圓', 'press Confirm_Btn', 'wait-scene Story 900'];

const storyTaps = (count) => Array.from({ length: count }, () => ['tap 360 640', 'frames 30']).flat();

// The fewest taps that end the prologue, so that none of them lands in the main scene.
export async function prologueTaps() {
  let low = 1;
  let high = 400;
  while (low < high) {
    const middle = Math.floor((low + high) / 2);
    const { status } = await desktopScript([...namingSteps, ...storyTaps(middle), 'wait-scene Main 300']);
    if (status === 0) high = middle; else low = middle + 1;
  }
  return low;
}

// The store after a new game named as the page's tests name it, the prologue, and mainTaps taps.
export async function desktopGame(mainTaps) {
  const taps = await prologueTaps();
  const main = Array.from({ length: mainTaps }, () => ['tap 360 700', 'frames 10']).flat();
  return desktopScript([...namingSteps, ...storyTaps(taps), 'wait-scene Main 300', 'frames 60', ...main, 'frames 30',
    'dump-store']);
}
