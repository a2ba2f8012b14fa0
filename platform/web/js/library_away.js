// The page when it is not in front of the player: a hidden tab, a locked phone or a window that
// lost the focus is reported to the game (which pauses), the audio context is suspended with the
// game's sounds, and the screen is kept awake with a wake lock while the game plays.
mergeInto(LibraryManager.library, {
  $BTAway: {
    wantAwake: false,
    wakeLock: null,

    holdWakeLock: function () {
      if (!BTAway.wantAwake || BTAway.wakeLock || document.visibilityState !== 'visible') return;
      if (!navigator.wakeLock) return;
      BTAway.wakeLock = 'asking';
      navigator.wakeLock.request('screen').then(function (lock) {
        BTAway.wakeLock = lock;
        // The browser lets go of it when the tab is hidden; it is asked for again on return.
        lock.addEventListener('release', function () { if (BTAway.wakeLock === lock) BTAway.wakeLock = null; });
        if (!BTAway.wantAwake) BTAway.releaseWakeLock();
      }, function () { BTAway.wakeLock = null; });
    },

    releaseWakeLock: function () {
      var lock = BTAway.wakeLock;
      if (!lock || lock === 'asking') return;
      BTAway.wakeLock = null;
      lock.release().catch(function () {});
    },
  },

  bt_js_away_init__deps: ['$BTAway'],
  bt_js_away_init: function (app) {
    var away = document.visibilityState === 'hidden';
    var report = function (now) {
      if (now !== away) {
        away = now;
        Module._bt_web_away(app, now ? 1 : 0);
      }
      if (!now) BTAway.holdWakeLock();
    };
    document.addEventListener('visibilitychange', function () { report(document.visibilityState === 'hidden'); });
    window.addEventListener('pagehide', function () { report(true); });
    window.addEventListener('pageshow', function () { report(document.visibilityState === 'hidden'); });
    window.addEventListener('blur', function () { report(true); });
    window.addEventListener('focus', function () { report(document.visibilityState === 'hidden'); });
    Module.bt.away = function () { return away; };
    return away ? 1 : 0;
  },

  bt_js_audio_pause: function (paused) {
    var audio = Module.bt.audio;
    if (!audio) return;
    (paused ? audio.suspend() : audio.resume()).catch(function () {});
  },

  bt_js_keep_awake__deps: ['$BTAway'],
  bt_js_keep_awake: function (on) {
    BTAway.wantAwake = !!on;
    if (on) BTAway.holdWakeLock(); else BTAway.releaseWakeLock();
  },
});
