// roomie's service worker (scripts/web/package.py fills in the version and the files): after the
// first visit the game starts without a network. Every file but the page carries a hash of its
// content in its name, so a cache holds exactly one version and an update is never half-old: the
// page is asked from the network first and falls back to the cached page of the same version.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'roomie-' + VERSION;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.startsWith('roomie-') && n !== CACHE; })
                            .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

function isPage(request) {
  return request.mode === 'navigate' || new URL(request.url).pathname.endsWith('/index.html');
}

self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  if (isPage(request)) {
    event.respondWith(fetch(request).catch(function () {
      return caches.open(CACHE).then(function (cache) { return cache.match('./index.html'); });
    }));
    return;
  }
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(request, {ignoreSearch: true}).then(function (hit) { return hit || fetch(request); });
  }));
});
