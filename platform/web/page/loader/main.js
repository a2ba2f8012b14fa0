// Starts the game: checks what the browser must have, takes the one-tab lock, reads the saved
// game, downloads the program, its font and the first part of the content with one progress
// bar, draws the first frame behind the start screen and runs on from the first tap, which
// unlocks sound. The rest of the content follows in the background.
var build = JSON.parse(document.getElementById('build').textContent);

function reload() { location.reload(); }

var missing = [];
if (typeof WebAssembly !== 'object') missing.push('WebAssembly');
if (!window.indexedDB) missing.push('IndexedDB');
// The canvas is drawn on a worker: it must be able to hand its canvas over.
if (typeof createImageBitmap !== 'function' || typeof OffscreenCanvas !== 'function' ||
  typeof HTMLCanvasElement.prototype.transferControlToOffscreen !== 'function') missing.push('Canvas');
var AudioContextClass = window.AudioContext || window.webkitAudioContext;
if (!AudioContextClass) missing.push('Web Audio');
if (missing.length) {
  Cover.problem('這個瀏覽器不能玩這個遊戲：缺少 ' + missing.join('、') + '。請換用新版的 Chrome、Edge、Firefox 或 Safari。');
  return;
}

// A line at the top of the page that takes no taps: for seconds, or until told otherwise.
var notice = document.getElementById('notice');
function tell(text, seconds) {
  notice.textContent = text;
  notice.classList.toggle('shown', !!text);
  clearTimeout(tell.timer);
  if (seconds) tell.timer = setTimeout(function () { notice.classList.remove('shown'); }, seconds * 1000);
}

var bt = {
  build: build.id,
  canvas: document.getElementById('game'),
  ime: document.getElementById('ime'),
  audio: new AudioContextClass(),
  started: false,
  stopped: false,
  scale: 1,
  store: null,
  restReady: false,
  navigationStart: performance.timeOrigin,
  firstFrameAt: 0,
  frames: FrameTimes.frames,
  frameDrawn: FrameTimes.drawn,
  // Each frame: whether a scene waits for the rest of the content.
  contentAwaited: function (waiting) {
    if (waiting && bt.restProblem) {
      var problem = bt.restProblem;
      bt.restProblem = null;
      tell('');
      Cover.problem(problem.text, problem.detail, '重試', function () { Cover.hide(); problem.retry(); });
    } else if (waiting) {
      tell('正在下載其餘的遊戲內容…（' + Math.floor(100 * (bt.restFraction || 0)) + '%）');
    } else if (bt.awaited) {
      tell('');
    }
    bt.awaited = waiting;
  },
  frameDone: function (ms) {
    var now = performance.now();
    if (!bt.firstFrameAt) { bt.firstFrameAt = now; Cover.start(begin); }
    FrameTimes.callbackDone(now - ms, ms);
  },
};
window.bt = bt;

// As many canvas pixels as the screen shows (at most twice the design canvas, which bounds the
// cost of filling them), so that text and pictures stay sharp on dense screens. The draw worker,
// which owns the canvas, gives it that size when it next draws.
function fitCanvas() {
  var shown = bt.canvas.getBoundingClientRect().width * (window.devicePixelRatio || 1);
  bt.scale = Math.min(2, Math.max(1, shown / 720));
  bt.canvasWidth = Math.round(720 * bt.scale);
  bt.canvasHeight = Math.round(1280 * bt.scale);
}
fitCanvas();
window.addEventListener('resize', fitCanvas);

function begin() {
  bt.audio.resume();
  bt.started = true;
  Cover.hide();
}

// Another tab took the game: this one stops at once and writes nothing more.
function stopHere() {
  bt.stopped = true;
  if (window.Module && Module.pauseMainLoop) Module.pauseMainLoop();
  bt.audio.suspend();
  if (bt.store) bt.store.db.close();
  bt.ime.blur();
  Cover.problem('遊戲已在另一個分頁開啟，這個分頁已停止，以免兩邊的進度互相覆寫。', '', '在這裡玩', TabLock.reloadAndPlayHere);
}

var downloading = true;
var asking = false;  // the cover asks whether to play in this tab
var saved = TabLock.take(function (playHere) {
  asking = true;
  Cover.problem('遊戲已在另一個分頁開啟。', '', '在這裡玩', playHere);
}, stopHere).then(function () {
  if (asking && downloading) Cover.loading();
  asking = false;
  return SavedGame.open().catch(function (e) {
    Cover.problem('不能讀取遊戲存檔。請允許這個網站儲存資料，或離開無痕模式，然後按「重試」。',
      'IndexedDB: ' + (e && e.name ? e.name + ': ' + e.message : e), '重試', reload);
    return new Promise(function () {});
  });
});

Cover.loading();
var files = [Downloads.pick(build.program, '遊戲程式'), Downloads.pick(build.wasm, '遊戲程式'),
  Downloads.pick(build.font, '字型'), Downloads.pick(build.content[0], '遊戲內容')];
var downloaded = Downloads.all(files, Cover.progress, function (text, detail, retry) {
  if (!asking) Cover.problem(text, detail, '重試', function () { Cover.loading(); retry(); });
  else setTimeout(retry, 5000);  // the question stays; tried again while the player decides
}).then(function (bytes) {
  downloading = false;
  return bytes;
});

Promise.all([downloaded, saved]).then(function (results) {
  if (bt.stopped) return;
  var bytes = results[0];
  bt.store = results[1];
  var content;
  try {
    content = Pack.files(bytes[3]);
  } catch (e) {
    Cover.problem('遊戲內容已損壞。請按「重試」重新下載。', build.content[0].file + ': ' + e.message, '重試', reload);
    return;
  }
  var art = content['Image/Title/title_bg.webp'] || content['Image/Title/title_bg.png'];
  if (art) Cover.backdrop(URL.createObjectURL(new Blob([art])));
  bt.font = { family: 'BunnyTap CJK', bytes: bytes[2] };  // the draw worker loads it too
  var font = new FontFace(bt.font.family, bytes[2]);
  document.fonts.add(font);
  font.load().catch(function (e) { console.error('The page font cannot be read: ' + e); }).then(function () {
    if (bt.stopped) return;
    window.Module = {
      bt: bt,
      canvas: bt.canvas,
      wasmBinary: bytes[1].buffer,
      preRun: [function () { Pack.mount(content); }],
      onRuntimeInitialized: function () { running(); },
      onAbort: function (what) {
        Cover.problem('遊戲出錯而停止了。請按「重試」重新載入；已存的進度不會遺失。', String(what), '重試', reload);
      },
      print: function (line) { console.log(line); },
      printErr: function (line) { console.error(line); },
    };
    var script = document.createElement('script');
    script.src = URL.createObjectURL(new Blob([bytes[0]], { type: 'text/javascript' }));
    document.body.appendChild(script);
    loadRest();
  });
});

// The rest of the content, while the first scenes play; the game waits for it (and says so)
// only if the player gets there first.
var running;
var runtimeReady = new Promise(function (resolve) { running = resolve; });
var allArrived;
Updates.watch(function () { tell('新版本已準備好，重新開啟即可更新', 8); },
  new Promise(function (resolve) { allArrived = resolve; }));
function loadRest() {
  var rest = build.content.slice(1);
  if (!rest.length) { bt.restReady = true; allArrived(); return; }
  var files = rest.map(function (part) { return Downloads.pick(part, '其餘的遊戲內容'); });
  Downloads.all(files, function (fraction) { bt.restFraction = fraction; }, function (text, detail, retry) {
    var problem = { text: text, detail: detail, retry: retry };
    bt.restProblem = problem;
    // Tried again by itself while no scene waits; a waiting scene asks the player.
    setTimeout(function () {
      if (bt.restProblem !== problem) return;
      bt.restProblem = null;
      retry();
    }, 10000);
  }).then(function (parts) {
    return runtimeReady.then(function () {
      parts.forEach(function (bytes) { Pack.mount(Pack.files(bytes)); });
      bt.restReady = true;
      allArrived();
    });
  });
}
