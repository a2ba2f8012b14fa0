// The page's side of drawing: each frame's drawing calls are written as commands into one buffer,
// handed to the draw worker (library_draw_worker.js) in one message at the frame's end, and the
// worker draws them on the canvas, off the main thread. What a sprite is drawn from (the picture
// or a copy at the canvas pixels it covers) is decided here, where the picture budget is kept.
// The worker's answers come back here: pictures decoded, frames drawn (with how long the worker
// took, for the page's frame times), the canvas's pixels.
mergeInto(LibraryManager.library, {
  $BTCanvas__deps: ['$BT', '$BTDrawWorker'],
  $BTCanvas: {
    worker: null,
    ops: null,  // this frame's commands (BTDrawWorker.commands)
    length: 0,
    texts: null,  // this frame's texts, which text commands name by index
    spare: null,  // command buffers the worker has handed back
    pixelsAsked: null,  // by number: what to call with the canvas's pixels
    nextPixels: 1,
    onDecoded: null,  // told each picture the worker has decoded or failed to

    init: function () {
      var bt = Module.bt;
      BTCanvas.worker = BTDrawWorker.start();
      BTCanvas.spare = [];
      BTCanvas.pixelsAsked = new Map();
      BTCanvas.texts = [];
      BTCanvas.ops = new Float64Array(4096);
      BTCanvas.worker.onmessage = BTCanvas.answered;
      var canvas = bt.canvas.transferControlToOffscreen();
      var font = bt.font ? bt.font.bytes.slice().buffer : null;
      BTCanvas.post({ canvas: canvas, font: font, fontName: bt.font && bt.font.family, fontFamily: BT.fontFamily },
        font ? [canvas, font] : [canvas]);
      // The canvas's pixels as the worker has drawn them so far: { width, height, data }.
      bt.canvasPixels = function () {
        return new Promise(function (resolve) {
          var asked = BTCanvas.nextPixels++;
          BTCanvas.pixelsAsked.set(asked, resolve);
          BTCanvas.post({ pixels: asked });
        });
      };
    },

    post: function (message, transfer) { BTCanvas.worker.postMessage(message, transfer || []); },

    answered: function (e) {
      var answer = e.data;
      if (answer.drawn !== undefined) {
        BTCanvas.spare.push(answer.ops);
        Module.bt.frameDrawn(answer.drawn, answer.ms);
      } else if (answer.decoded) {
        BTCanvas.onDecoded(answer);
      } else if (answer.pixels) {
        var resolve = BTCanvas.pixelsAsked.get(answer.pixels);
        BTCanvas.pixelsAsked.delete(answer.pixels);
        resolve(answer);
      }
    },

    // The index in BTCanvas.ops of `count` more places for a command.
    room: function (count) {
      var at = BTCanvas.length;
      if (at + count > BTCanvas.ops.length) {
        var grown = new Float64Array(Math.max(2 * BTCanvas.ops.length, at + count));
        grown.set(BTCanvas.ops.subarray(0, at));
        BTCanvas.ops = grown;
      }
      BTCanvas.length = at + count;
      return at;
    },

    // Hands the frame's commands to the worker, for the frame the page's frame times count next.
    send: function () {
      var bt = Module.bt;
      var sent = { frame: bt.frames.begun, sent: performance.timeOrigin + performance.now(), ops: BTCanvas.ops,
        length: BTCanvas.length, texts: BTCanvas.texts };
      BTCanvas.post(sent, [BTCanvas.ops.buffer]);
      BTCanvas.ops = BTCanvas.spare.pop() || new Float64Array(4096);
      BTCanvas.length = 0;
      BTCanvas.texts = [];
    },

    // An upright, untinted bitmap (or one darkened by `shade` of black), in canvas units or, with
    // inPixels, in canvas pixels.
    image: function (bitmap, sx, sy, sw, sh, x, y, w, h, alpha, shade, inPixels) {
      var at = BTCanvas.room(13), ops = BTCanvas.ops;
      ops[at] = BTDrawWorker.commands.image;
      ops[at + 1] = bitmap;
      ops[at + 2] = sx; ops[at + 3] = sy; ops[at + 4] = sw; ops[at + 5] = sh;
      ops[at + 6] = x; ops[at + 7] = y; ops[at + 8] = w; ops[at + 9] = h;
      ops[at + 10] = alpha; ops[at + 11] = shade; ops[at + 12] = inPixels ? 1 : 0;
    },
  },

  // Whether the canvas must be drawn whole (resized, or asked to by a test), and its pixels per
  // unit and size in pixels, as the page fits it to the screen (bt.canvasWidth, bt.canvasHeight).
  bt_js_canvas_state: function (out) {
    var bt = Module.bt;
    var stale = bt.canvasStale || bt.canvasWidth !== bt.drawnWidth || bt.canvasHeight !== bt.drawnHeight;
    bt.canvasStale = false;
    bt.drawnWidth = bt.canvasWidth;
    bt.drawnHeight = bt.canvasHeight;
    HEAPF32[out >> 2] = bt.scale;
    HEAPF32[(out >> 2) + 1] = bt.canvasWidth;
    HEAPF32[(out >> 2) + 2] = bt.canvasHeight;
    return stale ? 1 : 0;
  },

  bt_js_begin_frame__deps: ['$BTCanvas'],
  bt_js_begin_frame: function (r, g, b, fill, areas, count) {
    var bt = Module.bt;
    ++bt.frame;
    var at = BTCanvas.room(9 + 4 * count);
    var ops = BTCanvas.ops;
    ops[at] = BTDrawWorker.commands.begin;
    ops[at + 1] = r; ops[at + 2] = g; ops[at + 3] = b; ops[at + 4] = fill;
    ops[at + 5] = bt.scale; ops[at + 6] = bt.canvasWidth; ops[at + 7] = bt.canvasHeight; ops[at + 8] = count;
    for (var i = 0, from = areas >> 2; i < 4 * count; ++i) ops[at + 9 + i] = HEAP32[from + i];
  },

  bt_js_end_frame__deps: ['$BTCanvas'],
  bt_js_end_frame: function () {
    var at = BTCanvas.room(1);
    BTCanvas.ops[at] = BTDrawWorker.commands.end;
    BTCanvas.send();
  },

  bt_js_draw_rect__deps: ['$BTCanvas'],
  bt_js_draw_rect: function (x, y, w, h, r, g, b, a) {
    var at = BTCanvas.room(9), ops = BTCanvas.ops;
    ops[at] = BTDrawWorker.commands.rect;
    ops[at + 1] = x; ops[at + 2] = y; ops[at + 3] = w; ops[at + 4] = h;
    ops[at + 5] = r; ops[at + 6] = g; ops[at + 7] = b; ops[at + 8] = a;
  },

  bt_js_draw_sprite__deps: ['$BTCanvas', '$BTPictures'],
  bt_js_draw_sprite: function (id, x, y, w, h, u, v, uw, vh, r, g, b, a, rotation, flip) {
    var bt = Module.bt;
    var texture = BTPictures.textures[id];
    if (!texture) return;
    var iw = texture.width, ih = texture.height;
    var sx = u * iw, sy = v * ih, sw = uw * iw, sh = vh * ih;
    if (sw <= 0 || sh <= 0) return;
    var upright = rotation === 0 && !flip;
    // An opaque picture darkened by a grey tint is drawn as it is and then shaded with black over
    // it: the same pixels, without tinting a copy of it in every frame of a fade.
    var shade = upright && a === 1 && texture.opaque && r === g && g === b && r < 1 ? 1 - r : 0;
    var white = r === 1 && g === 1 && b === 1;
    var scale = bt.scale;
    // Drawn at other pixels than its own: from a copy at those pixels, placed on whole pixels.
    if (upright && (shade > 0 || white) && (Math.abs(w * scale - sw) > 1 || Math.abs(h * scale - sh) > 1)) {
      var cw = Math.round(iw * w * scale / sw), ch = Math.round(ih * h * scale / sh);
      var copy = cw > 0 && ch > 0 ? BTPictures.scaledCopy(id, cw, ch, false) : 0;
      if (copy) {
        var fx = cw / iw, fy = ch / ih;
        BTCanvas.image(copy, sx * fx, sy * fy, sw * fx, sh * fy, Math.round(x * scale), Math.round(y * scale), sw * fx,
          sh * fy, a, shade, true);
        return;
      }
    }
    var bitmap = BTPictures.bitmap(id);
    if (!bitmap) return;
    if (upright && (shade > 0 || white)) {
      BTCanvas.image(bitmap, sx, sy, sw, sh, x, y, w, h, a, shade, false);
      return;
    }
    var at = BTCanvas.room(16), ops = BTCanvas.ops;
    ops[at] = BTDrawWorker.commands.sprite;
    ops[at + 1] = bitmap;
    ops[at + 2] = r; ops[at + 3] = g; ops[at + 4] = b;
    ops[at + 5] = sx; ops[at + 6] = sy; ops[at + 7] = sw; ops[at + 8] = sh;
    ops[at + 9] = x; ops[at + 10] = y; ops[at + 11] = w; ops[at + 12] = h;
    ops[at + 13] = a; ops[at + 14] = rotation; ops[at + 15] = flip;
  },

  bt_js_draw_text__deps: ['$BT', '$BTCanvas'],
  bt_js_draw_text: function (text, size, x, y, w, h, r, g, b, a) {
    var line = BT.lineMetrics(size);
    var at = BTCanvas.room(9), ops = BTCanvas.ops;
    ops[at] = BTDrawWorker.commands.text;
    ops[at + 1] = BTCanvas.texts.push(UTF8ToString(text)) - 1;
    ops[at + 2] = size;
    // The line sits centred in its box, as the desktop draws it.
    ops[at + 3] = x; ops[at + 4] = y + (h - line.height) / 2 + line.ascent;
    ops[at + 5] = r; ops[at + 6] = g; ops[at + 7] = b; ops[at + 8] = a;
  },
});
