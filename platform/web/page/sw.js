// Offline play and updates. Every file of a build but the page, its manifest and icon is named
// by its content, so a build's program, content and font always come together, and a file of
// that name in the browser's HTTP cache (the page has just downloaded it) is the right one.
// Installing puts this build's files into a cache of the build's own, the unnamed ones fetched
// past the HTTP cache; the page and the files are then served from it. The cache of the build before stays while a tab may still be
// playing it (its content arrives in two parts); older ones are dropped.
'use strict';
const CACHE = 'bunnytap-@BUILD_ID@';
// The files the page downloads: compressed where the browser can decompress them.
const FILES = typeof DecompressionStream === 'function' ? @COMPRESSED_FILES@ : @FILES@;
const NAMED_BY_CONTENT = /\.[0-9a-f]{12}\.[a-z0-9]+$/;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: NAMED_BY_CONTENT.test(file) ? 'default' : 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => {
    const builds = names.filter((name) => name.startsWith('bunnytap-') && name !== CACHE);
    return Promise.all(builds.slice(0, -1).map((name) => caches.delete(name)));
  }).then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const page = event.request.mode === 'navigate';
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(page ? 'index.html' : event.request, { ignoreSearch: page }))
    .then((hit) => hit || caches.match(event.request))
    .then((hit) => hit || fetch(event.request)));
});
