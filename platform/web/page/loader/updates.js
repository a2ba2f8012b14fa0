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
    (updating ? Promise.resolve() : downloaded).then(function () {
      return navigator.serviceWorker.register('sw.js');
    }).then(function (registration) {
      registration.addEventListener('updatefound', function () {
        var worker = registration.installing;
        if (!worker || !updating) return;
        worker.addEventListener('statechange', function () {
          if (told || (worker.state !== 'installed' && worker.state !== 'activated')) return;
          told = true;
          onReady();
        });
      });
    }).catch(function (e) { console.error('No offline play: ' + e); });
  },
};
