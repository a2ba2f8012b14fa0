// Offline play: the first visit caches every file of the game; later visits are served from the
// cache. A new build has a new cache name (the build writes it), and the old cache is dropped.
'use strict';
const CACHE = 'bunnytap-@BUILD_ID@';
const FILES = ['./', 'index.html', 'loader.js', 'bunnytap.js', 'bunnytap.wasm', 'bunnytap.data', 'font.woff2',
  'manifest.webmanifest', 'icon.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(event.request, { ignoreSearch: true })
    .then((hit) => hit || fetch(event.request))));
});
