// One game per site: the tab that plays holds a Web Lock on the game's name. A tab opened while
// another plays asks whether to play here instead (and starts by itself when the other closes);
// playing here takes the lock, and the tab that lost it stops.
var TabLock = (function () {
  var kName = 'bunnytap';
  var kPlayHere = 'bunnytap-play-here';

  // Resolves once this tab holds the lock; onLost is called if another tab takes it later.
  function take(onWaiting, onLost) {
    if (!navigator.locks) return Promise.resolve();
    return new Promise(function (resolve) {
      var held = false;
      var waiting = new AbortController();
      function hold() {
        held = true;
        resolve();
        return new Promise(function () {});  // held for the life of the page
      }
      function request(options) {
        navigator.locks.request(kName, options, hold).catch(function (e) {
          if (held && e && e.name === 'AbortError') onLost();
        });
      }
      function playHere() {
        waiting.abort();
        request({ steal: true });
      }
      if (sessionStorage.getItem(kPlayHere)) {
        sessionStorage.removeItem(kPlayHere);
        request({ steal: true });
        return;
      }
      request({ signal: waiting.signal });
      // A tab that reloads lets go of its own lock a moment after the new page asks for it.
      setTimeout(function () { if (!held) onWaiting(playHere); }, 500);
    });
  }

  // For the tab that stopped: reloads and takes the lock at once.
  function reloadAndPlayHere() {
    sessionStorage.setItem(kPlayHere, '1');
    location.reload();
  }

  return { take: take, reloadAndPlayHere: reloadAndPlayHere };
})();
