// Keeps every file of this build so that the game plays offline after the first visit. The
// build writes its own file list and version in place of the two markers below; a new build
// brings a new cache and the old one is dropped once the new one is complete.
var VERSION = '@VERSION@';
var FILES = @FILES@;
var CACHE = 'pocket-riddles-' + VERSION;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) {
      return k.indexOf('pocket-riddles-') === 0 && k !== CACHE;
    }).map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});

// The page's own files come from the cache (the address's query, such as ?data=, is not part
// of the file); anything else goes to the network as usual.
self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  var url = new URL(event.request.url);
  if (url.origin !== location.origin) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(event.request, { ignoreSearch: true }).then(function (hit) {
      return hit || fetch(event.request);
    });
  }));
});
