// Picture headers as the page reads them when a picture is loaded (library_pictures.js), with
// only the file's first bytes read unless the header goes on past them. Runs the library's code in
// Node over a small in-memory file system, without a browser.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { deflateSync } from 'node:zlib';

const source = readFileSync(new URL('../../platform/web/js/library_pictures.js', import.meta.url), 'utf8');

// Loads each file as the game does: by name, { width, height, opaque } or null when refused, and
// the lengths read of it.
function load(files) {
  const library = {};
  const reads = {};
  const fs = {
    stat: (name) => { if (!files[name]) throw new Error('ENOENT'); return { size: files[name].length }; },
    open: (name) => { fs.stat(name); return { name }; },
    read: (stream, into, offset, length, position) => {
      (reads[stream.name] ??= []).push(length);
      into.set(files[stream.name].subarray(position, position + length), offset);
      return length;
    },
    close: () => {},
  };
  const heap = new Int32Array(2);
  const run = new Function('mergeInto', 'LibraryManager', 'FS', 'UTF8ToString', 'HEAP32', 'BTPictures',
    `${source}; BTPictures = LibraryManager.library.$BTPictures; return LibraryManager.library;`);
  const lib = run((into, defs) => Object.assign(into, defs), { library }, fs, (name) => name, heap, null);
  lib.$BTPictures.textures = [null];
  return Object.fromEntries(Object.keys(files).concat(['missing.png']).map((name) => {
    const id = lib.bt_js_texture_load(name, 0);
    const texture = lib.$BTPictures.textures[id];
    return [name, id ? { width: heap[0], height: heap[1], opaque: texture.opaque, reads: reads[name] } : null];
  }));
}

const u32 = (n) => [(n >>> 24) & 255, (n >>> 16) & 255, (n >>> 8) & 255, n & 255];
function png(colourType, chunksBefore) {
  const chunk = (type, data) => [...u32(data.length), ...Buffer.from(type), ...data, 0, 0, 0, 0];
  const header = [...u32(640), ...u32(360), 8, colourType, 0, 0, 0];
  const pixels = [...deflateSync(Buffer.alloc(10))];
  return Uint8Array.from([0x89, 0x50, 0x4e, 0x47, 13, 10, 26, 10, ...chunk('IHDR', header),
    ...chunksBefore.flatMap(([type, size]) => chunk(type, new Array(size).fill(7))), ...chunk('IDAT', pixels),
    ...chunk('IEND', [])]);
}
function jpeg(appSize) {
  const app = [0xff, 0xe1, (appSize + 2) >> 8, (appSize + 2) & 255, ...new Array(appSize).fill(0)];
  const frame = [0xff, 0xc0, 0, 17, 8, 1, 104, 2, 128, 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1];
  return Uint8Array.from([0xff, 0xd8, ...app, ...frame, 0xff, 0xd9]);
}

test('a picture\'s size and opacity come from its header, read past the first bytes only where it goes on', () => {
  const files = {
    'rgb.png': png(2, []),
    'rgba.png': png(6, [['iCCP', 9000]]),
    'rgb-with-profile.png': png(2, [['iCCP', 9000]]),
    'rgb-transparent-after-profile.png': png(2, [['iCCP', 9000], ['tRNS', 6]]),
    'small-app.jpg': jpeg(100),
    'large-app.jpg': jpeg(20000),
    'text.png': Uint8Array.from(Buffer.from('not a picture at all, just some words')),
  };
  const loaded = load(files);
  const size = (width, height, opaque, reads) => ({ width, height, opaque, reads });
  const whole = (name) => files[name].length;
  assert.deepEqual(loaded['rgb.png'], size(640, 360, true, [whole('rgb.png')]));
  assert.deepEqual(loaded['rgba.png'], size(640, 360, false, [4096]));
  assert.deepEqual(loaded['rgb-with-profile.png'], size(640, 360, true, [4096, whole('rgb-with-profile.png')]));
  assert.deepEqual(loaded['rgb-transparent-after-profile.png'],
    size(640, 360, false, [4096, whole('rgb-transparent-after-profile.png')]));
  assert.deepEqual(loaded['small-app.jpg'], size(640, 360, true, [whole('small-app.jpg')]));
  assert.deepEqual(loaded['large-app.jpg'], size(640, 360, true, [4096, whole('large-app.jpg')]));
  assert.equal(loaded['text.png'], null);
  assert.equal(loaded['missing.png'], null);
});
