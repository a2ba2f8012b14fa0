// Offline play and updates through the service worker (sw.js). A new build's worker caches
// that build's files while this one plays; the player is told once that reopening the game
// brings the new version, in a notice that takes no taps, so no story is interrupted.
// On the first visit the worker is installed once the page has downloaded everything, so that
// it takes the files from the browser's cache instead of downloading them a second time.
var Updates = {
  watch: function (onReady, downloaded) {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    var updating = !!navigator.serviceWorker.controller;  // the first visit installs, it does not update
    var told = false;
    function tellOnce() {
      if (told) return;
      told = true;
      onReady();
    }
    function follow(worker) {
      if (!worker) return;
      if (worker.state === 'installed' || worker.state === 'activated') tellOnce();
      worker.addEventListener('statechange', function () {
        if (worker.state === 'installed' || worker.state === 'activated') tellOnce();
      });
    }
    (updating ? Promise.resolve() : downloaded).then(function () {
      return navigator.serviceWorker.register('sw.js');
    }).then(function (registration) {
      if (!updating) return;
      // The browser may have found the new worker while the page was loading.
      follow(registration.installing || registration.waiting);
      registration.addEventListener('updatefound', function () { follow(registration.installing); });
      navigator.serviceWorker.addEventListener('controllerchange', tellOnce);
    }).catch(function (e) { console.error('No offline play: ' + e); });
  },
};
