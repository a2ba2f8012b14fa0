// Starts the game: checks what the browser must have, reads the saved game from IndexedDB,
// loads the program and the content pack with a progress bar, waits for the font, draws the
// first frame behind the start screen and runs on from the first tap, which unlocks sound.
'use strict';
(function () {
  var cover = document.getElementById('cover');
  var message = document.getElementById('message');
  var bar = document.querySelector('#progress > div');
  var start = document.getElementById('start');

  function fail(text) {
    message.textContent = text;
    document.getElementById('progress').style.display = 'none';
    cover.classList.remove('hidden');
  }

  var missing = [];
  if (typeof WebAssembly !== 'object') missing.push('WebAssembly');
  if (!window.indexedDB) missing.push('IndexedDB');
  if (typeof createImageBitmap !== 'function' || typeof OffscreenCanvas !== 'function') missing.push('Canvas');
  var AudioContextClass = window.AudioContext || window.webkitAudioContext;
  if (!AudioContextClass) missing.push('Web Audio');
  if (missing.length) {
    fail('這個瀏覽器不能玩這個遊戲：缺少 ' + missing.join('、') + '。請換用新版的 Chrome、Edge、Firefox 或 Safari。');
    return;
  }

  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch(function (e) { console.error('No offline play: ' + e); });

  function openStore() {
    return new Promise(function (resolve, reject) {
      var request = indexedDB.open('bunnytap', 1);
      request.onupgradeneeded = function () { request.result.createObjectStore('prefs'); };
      request.onerror = function () { reject(request.error); };
      request.onblocked = function () { reject(new Error('the storage is in use by another tab')); };
      request.onsuccess = function () {
        var db = request.result;
        var entries = {};
        var read = db.transaction('prefs', 'readonly').objectStore('prefs').openCursor();
        read.onerror = function () { reject(read.error); };
        read.onsuccess = function () {
          var cursor = read.result;
          if (!cursor) { resolve({ db: db, entries: entries }); return; }
          entries[cursor.key] = cursor.value;
          cursor.continue();
        };
      };
    });
  }

  var bt = {
    canvas: document.getElementById('game'),
    ime: document.getElementById('ime'),
    audio: new AudioContextClass(),
    started: false,
    scale: 1,
    store: null,
    navigationStart: performance.timeOrigin,
    firstFrameAt: 0,
    frameTimes: [],
    frameDone: function (ms) {
      if (!bt.firstFrameAt) { bt.firstFrameAt = performance.now(); showStart(); }
      bt.frameTimes.push(ms);
      if (bt.frameTimes.length > 600) bt.frameTimes.shift();
    },
  };
  window.bt = bt;

  // As many canvas pixels as the screen shows (at most twice the design canvas, which bounds the
  // cost of filling them), so that text and pictures stay sharp on dense screens.
  function fitCanvas() {
    var shown = bt.canvas.getBoundingClientRect().width * (window.devicePixelRatio || 1);
    bt.scale = Math.min(2, Math.max(1, shown / 720));
    bt.canvas.width = Math.round(720 * bt.scale);
    bt.canvas.height = Math.round(1280 * bt.scale);
  }
  fitCanvas();
  window.addEventListener('resize', fitCanvas);

  function showStart() {
    message.textContent = '';
    document.getElementById('progress').style.display = 'none';
    start.style.display = 'block';
  }

  function begin(e) {
    e.preventDefault();
    bt.audio.resume();
    bt.started = true;
    cover.classList.add('hidden');
  }
  start.addEventListener('click', begin);
  cover.addEventListener('pointerup', function (e) { if (start.style.display === 'block') begin(e); });

  document.getElementById('fullscreen').addEventListener('click', function () {
    var page = document.documentElement;
    if (document.fullscreenElement) document.exitFullscreen();
    else if (page.requestFullscreen) page.requestFullscreen().then(function () {
      if (screen.orientation && screen.orientation.lock) screen.orientation.lock('portrait').catch(function () {});
    }, function () {});
  });

  window.Module = {
    bt: bt,
    canvas: bt.canvas,
    preRun: [function () {
      Module.addRunDependency('store');
      Module.addRunDependency('font');
      openStore().then(function (store) {
        bt.store = store;
        Module.removeRunDependency('store');
      }, function (e) {
        fail('不能讀取遊戲存檔（IndexedDB）：' + e + '。請允許這個網站儲存資料，或離開無痕模式後再試。');
      });
      document.fonts.load('32px "BunnyTap CJK"').then(function () { Module.removeRunDependency('font'); },
        function () { Module.removeRunDependency('font'); });
    }],
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (m) bar.style.width = (100 * Number(m[1]) / Number(m[2])) + '%';
    },
    onAbort: function (what) { fail('遊戲出錯而停止了：' + what); },
    print: function (line) { console.log(line); },
    printErr: function (line) { console.error(line); },
  };

  var script = document.createElement('script');
  script.src = 'bunnytap.js';
  script.onerror = function () { fail('不能載入遊戲程式，請檢查網路後重新整理。'); };
  document.body.appendChild(script);
})();
