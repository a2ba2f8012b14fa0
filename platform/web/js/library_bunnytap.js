// The browser half of the web backend: text metrics, WebAudio voices, pointer, key and IME
// input, the browser service and the IndexedDB writes (drawing is library_canvas.js). All of its
// state is one object, Module.bt, which the page creates (canvas, hidden input, audio context,
// store).
mergeInto(LibraryManager.library, {
  $BT: {
    fontFamily: '"BunnyTap CJK", "Noto Sans CJK TC", sans-serif',

    font: function (size) { return size + 'px ' + BT.fontFamily; },

    // Ascent and height of a line at a size, measured once per size from the font itself.
    lineMetrics: function (size) {
      var bt = Module.bt;
      var m = bt.lineMetrics.get(size);
      if (!m) {
        bt.measure.font = BT.font(size);
        var probe = bt.measure.measureText('國');
        m = { ascent: probe.fontBoundingBoxAscent, height: probe.fontBoundingBoxAscent + probe.fontBoundingBoxDescent };
        bt.lineMetrics.set(size, m);
      }
      return m;
    },

    // An Ogg Vorbis clip's length: the last page's granule position over the sample rate.
    oggSeconds: function (bytes) {
      var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      if (bytes.length < 44 || view.getUint32(0) !== 0x4f676753) return 0;
      var rate = view.getUint32(40, true);
      for (var at = bytes.length - 27; at >= 0; --at) {
        if (view.getUint32(at) !== 0x4f676753) continue;
        var granule = view.getUint32(at + 6, true) + view.getUint32(at + 10, true) * 4294967296;
        return rate > 0 ? granule / rate : 0;
      }
      return 0;
    },

    startVoice: function (voice) {
      var bt = Module.bt;
      var source = bt.audio.createBufferSource();
      source.buffer = bt.clips[voice.clip].buffer;
      source.loop = voice.loop;
      source.connect(voice.gain);
      source.onended = function () { voice.ended = true; };
      source.start();
      voice.source = source;
    },

    // The design canvas; the canvas element may hold more pixels (bt.scale per unit).
    width: 720,
    height: 1280,

    // Focuses the hidden input under the finger while the tap is being handled, so that a phone
    // opens its keyboard; the frame that focuses the field then places it. Undone when no field
    // took the focus.
    focusEarly: function (e) {
      var bt = Module.bt;
      if (bt.imeActive) return;
      bt.ime.style.left = (e.pageX - 1) + 'px';
      bt.ime.style.top = (e.pageY - 1) + 'px';
      bt.ime.style.display = 'block';
      bt.ime.focus({ preventScroll: true });
      setTimeout(function () {
        if (bt.imeActive) return;
        bt.ime.blur();
        bt.ime.style.display = 'none';
      }, 250);
    },

    // The hidden input over the focused field, so that the IME's candidate window opens beside
    // it; again whenever the page changes size (a phone turned, its keyboard shown).
    placeIme: function () {
      var bt = Module.bt;
      if (!bt.imeActive || !bt.imeRect) return;
      var box = bt.canvas.getBoundingClientRect();
      var sx = box.width / BT.width, sy = box.height / BT.height;
      var r = bt.imeRect;
      bt.ime.style.left = (box.left + window.scrollX + r[0] * sx) + 'px';
      bt.ime.style.top = (box.top + window.scrollY + r[1] * sy) + 'px';
      bt.ime.style.width = (r[2] * sx) + 'px';
      bt.ime.style.height = (r[3] * sy) + 'px';
    },

    toCanvas: function (clientX, clientY) {
      var box = Module.bt.canvas.getBoundingClientRect();
      return [(clientX - box.left) * BT.width / box.width, (clientY - box.top) * BT.height / box.height];
    },

    // The open transaction of the store's writes, or the failure that prevented it.
    storeRequest: function (make) {
      var store = Module.bt.store;
      if (!store.transaction) return;
      try {
        make(store.transaction.objectStore('prefs'));
      } catch (e) {
        BT.storeFailed(e);
      }
    },

    storeFailed: function (error) {
      var store = Module.bt.store;
      var text = 'IndexedDB "bunnytap": ' + (error && error.name ? error.name + ': ' + error.message : error);
      console.error('Saving failed: ' + text);
      if (!store.failure) store.failure = text;
    },
  },

  bt_js_init__deps: ['$BT', '$BTCanvas', '$BTPictures', 'malloc', 'free'],
  bt_js_init: function (app, input) {
    var bt = Module.bt;
    BTCanvas.init();
    bt.measure = new OffscreenCanvas(1, 1).getContext('2d');
    bt.lineMetrics = new Map();
    bt.widths = new Map();
    BTPictures.init();
    bt.frame = 0;
    bt.clips = [null];
    bt.voices = new Map();
    bt.nextVoice = 1;
    // Every pointer (the mouse, a pen, each finger) goes to the game under its own id.
    var pointer = function (kind) {
      return function (e) {
        if (kind === 0) bt.canvas.setPointerCapture(e.pointerId);
        var at = BT.toCanvas(e.clientX, e.clientY);
        Module._bt_web_pointer(input, kind, e.pointerId, at[0], at[1]);
        if (kind === 2 && e.isPrimary && Module._bt_web_over_input_field(app, at[0], at[1])) BT.focusEarly(e);
        else e.preventDefault();
      };
    };
    bt.canvas.addEventListener('pointerdown', pointer(0));
    bt.canvas.addEventListener('pointermove', pointer(1));
    bt.canvas.addEventListener('pointerup', pointer(2));
    bt.canvas.addEventListener('pointercancel', pointer(2));
    // One notch is about 100 pixels, or 3 lines, of a wheel's delta.
    bt.canvas.addEventListener('wheel', function (e) {
      var at = BT.toCanvas(e.clientX, e.clientY);
      var perNotch = e.deltaMode === 0 ? 100 : e.deltaMode === 1 ? 3 : 1;
      Module._bt_web_wheel(input, at[0], at[1], -e.deltaY / perNotch);
      e.preventDefault();
    }, { passive: false });
    var key = function (down) {
      return function (e) {
        if (e.isComposing || e.keyCode === 229) return;
        var code = allocateUTF8(e.code);
        var known = Module._bt_web_key(input, code, down ? 1 : 0);
        _free(code);
        if (known && (e.target !== bt.ime || e.code === 'Backspace' || e.code === 'Enter')) e.preventDefault();
      };
    };
    window.addEventListener('keydown', key(true));
    window.addEventListener('keyup', key(false));
    bt.input = input;
    bt.imeText = '';
    bt.imeComposing = '';
    bt.imeWanted = null;
    var send = function (fn, text) {
      var ptr = allocateUTF8(text);
      fn(input, ptr);
      _free(ptr);
    };
    var backspace = allocateUTF8('Backspace');
    // The hidden input holds the focused field's text, so that a phone keyboard's deletions,
    // replacements and autocorrections act on it as on any text field. Each change of its value
    // reaches the game as the Backspaces and the text that turn the field's text into the value
    // (less what is still being composed, which the field shows apart). What is still being
    // composed when the field loses focus is dropped, as on the desktop, rather than typed into
    // the field that takes the focus next.
    var sync = function () {
      if (bt.imeClosing || !bt.imeActive) return;
      var value = bt.ime.value;
      var composing = bt.imeComposing;
      var typed = composing && value.endsWith(composing) ? value.slice(0, value.length - composing.length) : value;
      var before = Array.from(bt.imeText), after = Array.from(typed);
      var same = 0;
      while (same < before.length && same < after.length && before[same] === after[same]) ++same;
      for (var i = same; i < before.length; ++i) {
        Module._bt_web_key(input, backspace, 1);
        Module._bt_web_key(input, backspace, 0);
      }
      if (same < after.length) send(Module._bt_web_text, after.slice(same).join(''));
      bt.imeText = typed;
      if (composing !== bt.imeSentComposition) send(Module._bt_web_composition, composing);
      bt.imeSentComposition = composing;
    };
    // The input event that follows brings the value the composition is part of.
    bt.ime.addEventListener('compositionupdate', function (e) { bt.imeComposing = e.data || ''; });
    bt.ime.addEventListener('compositionend', function () { bt.imeComposing = ''; sync(); });
    bt.ime.addEventListener('input', function (e) {
      if (!e.isComposing) bt.imeComposing = '';
      sync();
    });
    ['resize', 'orientationchange'].forEach(function (name) { window.addEventListener(name, BT.placeIme); });
    if (window.visualViewport) window.visualViewport.addEventListener('resize', BT.placeIme);
  },

  bt_js_measure_width__deps: ['$BT'],
  bt_js_measure_width: function (text, length, size) {
    var bt = Module.bt;
    var s = UTF8ToString(text, length);
    var key = size + '|' + s;
    var width = bt.widths.get(key);
    if (width === undefined) {
      if (bt.widths.size > 8192) bt.widths.clear();
      bt.measure.font = BT.font(size);
      width = bt.measure.measureText(s).width;
      bt.widths.set(key, width);
    }
    return width;
  },

  bt_js_line_height__deps: ['$BT'],
  bt_js_line_height: function (size) { return BT.lineMetrics(size).height; },

  bt_js_clip_load__deps: ['$BT'],
  bt_js_clip_load: function (path, outSeconds) {
    var bt = Module.bt;
    var name = UTF8ToString(path);
    var bytes;
    try { bytes = FS.readFile(name); } catch (e) { return 0; }
    var clip = { buffer: null, waiting: [] };
    var id = bt.clips.push(clip) - 1;
    var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
    bt.audio.decodeAudioData(copy).then(function (buffer) {
      clip.buffer = buffer;
      clip.waiting.forEach(function (voice) { if (!voice.stopped) BT.startVoice(voice); });
      clip.waiting = [];
    }, function (e) { console.error('Cannot decode ' + name + ': ' + e); });
    HEAPF32[outSeconds >> 2] = BT.oggSeconds(bytes);
    return id;
  },

  bt_js_voice_play__deps: ['$BT'],
  bt_js_voice_play: function (clipId, volume, loop, muted) {
    var bt = Module.bt;
    var clip = bt.clips[clipId];
    if (!clip) return 0;
    var voice = { clip: clipId, loop: !!loop, gain: bt.audio.createGain(), source: null, ended: false, stopped: false };
    voice.gain.gain.value = muted ? 0 : volume;
    voice.gain.connect(bt.audio.destination);
    if (clip.buffer) BT.startVoice(voice); else clip.waiting.push(voice);
    var id = bt.nextVoice++;
    bt.voices.set(id, voice);
    return id;
  },

  bt_js_voice_set: function (id, volume, muted) {
    var voice = Module.bt.voices.get(id);
    if (voice) voice.gain.gain.value = muted ? 0 : volume;
  },

  bt_js_voice_stop: function (id) {
    var bt = Module.bt;
    var voice = bt.voices.get(id);
    if (!voice) return;
    voice.stopped = true;
    if (voice.source) voice.source.stop();
    voice.gain.disconnect();
    bt.voices.delete(id);
  },

  bt_js_voice_playing: function (id) {
    var bt = Module.bt;
    var voice = bt.voices.get(id);
    if (!voice) return 0;
    if (!voice.ended) return 1;
    voice.gain.disconnect();
    bt.voices.delete(id);
    return 0;
  },

  bt_js_open_url: function (url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
  },

  // Only where the browser has the call (phones with Chrome or Firefox; not Safari, not desktops).
  bt_js_vibrate: function (milliseconds) {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
  },

  bt_js_text_input__deps: ['$BT'],
  bt_js_text_input: function (active, x, y, w, h) {
    var bt = Module.bt;
    bt.imeActive = !!active;
    bt.imeText = '';
    bt.imeComposing = '';
    bt.imeSentComposition = '';
    bt.imeWanted = null;
    if (!active) {
      bt.imeClosing = true;
      bt.ime.blur();
      bt.imeClosing = false;
      bt.ime.style.display = 'none';
      bt.ime.value = '';
      return;
    }
    bt.imeRect = [x, y, w, h];
    bt.imeFresh = true;
    BT.placeIme();
    bt.ime.style.display = 'block';
    bt.ime.value = '';
    bt.ime.focus({ preventScroll: true });
  },

  // The field's text as the game holds it: taken at once when the field takes the focus, else
  // once the game has applied all the input sent and nothing is being composed (a field that
  // refused characters past its limit).
  bt_js_text_input_text: function (text) {
    var bt = Module.bt;
    var value = UTF8ToString(text);
    if (bt.imeFresh) {
      bt.imeFresh = false;
      bt.imeText = value;
      bt.ime.value = value;
    } else {
      bt.imeWanted = value;
    }
  },

  bt_js_store_entries: function () {
    return allocateUTF8(JSON.stringify(Module.bt.store.entries));
  },

  bt_js_store_begin__deps: ['$BT'],
  bt_js_store_begin: function () {
    var store = Module.bt.store;
    store.transaction = null;
    if (Module.bt.stopped) return;  // another tab plays now and owns the saved game
    try {
      var transaction = store.db.transaction('prefs', 'readwrite', { durability: 'strict' });
      transaction.onerror = function () { BT.storeFailed(transaction.error); };
      transaction.onabort = function () { BT.storeFailed(transaction.error || 'the write was aborted'); };
      store.transaction = transaction;
    } catch (e) {
      store.transaction = null;
      BT.storeFailed(e);
    }
  },

  bt_js_store_put_int__deps: ['$BT'],
  bt_js_store_put_int: function (key, value) {
    var k = UTF8ToString(key);
    BT.storeRequest(function (prefs) { prefs.put(value, k); });
  },

  bt_js_store_put_string__deps: ['$BT'],
  bt_js_store_put_string: function (key, value) {
    var k = UTF8ToString(key), v = UTF8ToString(value);
    BT.storeRequest(function (prefs) { prefs.put(v, k); });
  },

  // A value the game cannot read was loaded with the others and has not changed since.
  bt_js_store_move_other__deps: ['$BT'],
  bt_js_store_move_other: function (from, to) {
    var entries = Module.bt.store.entries, f = UTF8ToString(from), t = UTF8ToString(to);
    var value = entries[f];
    delete entries[f];
    entries[t] = value;
    BT.storeRequest(function (prefs) { prefs.put(value, t); prefs.delete(f); });
  },

  bt_js_store_delete__deps: ['$BT'],
  bt_js_store_delete: function (key) {
    var k = UTF8ToString(key);
    BT.storeRequest(function (prefs) { prefs.delete(k); });
  },

  bt_js_store_clear__deps: ['$BT'],
  bt_js_store_clear: function () {
    Module.bt.store.entries = {};
    BT.storeRequest(function (prefs) { prefs.clear(); });
  },

  bt_js_store_commit__deps: ['$BT'],
  bt_js_store_commit: function () {
    var store = Module.bt.store;
    if (!store.transaction) return;
    try { store.transaction.commit(); } catch (e) { BT.storeFailed(e); }
    store.transaction = null;
  },

  bt_js_store_failure: function () {
    var failure = Module.bt.store.failure;
    return failure ? allocateUTF8(failure) : 0;
  },

  bt_js_started: function () { return Module.bt.started ? 1 : 0; },

  bt_js_content_complete: function () { return Module.bt.restReady ? 1 : 0; },

  bt_js_content_awaited: function (waiting) { Module.bt.contentAwaited(!!waiting); },

  bt_js_frame_done__deps: ['$BT', '$BTPictures'],
  bt_js_frame_done: function (milliseconds) {
    var bt = Module.bt;
    if (bt.imeWanted !== null && bt.imeActive && !bt.imeComposing && !Module._bt_web_input_pending(bt.input)) {
      if (bt.imeWanted !== bt.imeText) {
        bt.imeText = bt.imeWanted;
        bt.ime.value = bt.imeWanted;
      }
      bt.imeWanted = null;
    }
    BTPictures.endFrame();
    bt.frameDone(milliseconds);
  },
});
