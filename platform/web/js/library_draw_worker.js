// The draw worker: it owns the page's canvas (handed over with transferControlToOffscreen) and
// the decoded pictures, so that the browser draws the canvas off the page's main thread. It
// decodes what it is asked to and keeps each bitmap under its request number until told to close
// it; it replays each frame's commands (library_canvas.js writes them) on the canvas, and says
// when the browser has drawn them (for the page's frame times); and it hands back the canvas's
// pixels when asked. Messages are handled one after another, in the order they
// were sent, so a bitmap closed after a frame is still there for that frame.
mergeInto(LibraryManager.library, {
  $BTDrawWorker: {
    // Commands, each a number followed by its arguments, all in one Float64Array.
    commands: {
      begin: 1,  // r, g, b, fill, scale, width, height, count, then count areas of x, y, w, h
      end: 2,
      rect: 3,  // x, y, w, h, r, g, b, a
      image: 4,  // bitmap, sx, sy, sw, sh, x, y, w, h, alpha, shade, inPixels: upright, untinted
      sprite: 5,  // bitmap, r, g, b, sx, sy, sw, sh, x, y, w, h, alpha, rotation, flip: tinted or turned
      text: 6,  // text index, size, x, baseline, r, g, b, a
    },

    // A new draw worker.
    start: function () {
      var code = '(' + BTDrawWorker.main + ')(' + JSON.stringify(BTDrawWorker.commands) + ')';
      return new Worker(URL.createObjectURL(new Blob([code], { type: 'text/javascript' })));
    },

    // Runs in the worker, started from its own source text: nothing outside it is in reach.
    main: function (commands) {
      var canvas = null, ctx = null, fontFamily = '', scale = 1, clipped = false;
      var files = new Map();  // each picture's file, by texture id
      var bitmaps = new Map();  // decoded bitmaps, by request number
      var tints = new Map();  // by request number of a bitmap: its tinted copies, by colour
      var clock = function () { return performance.timeOrigin + performance.now(); };

      var colour = function (r, g, b, a) {
        return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
      };

      // A bitmap tinted by a colour other than white, cached per bitmap and colour.
      var tinted = function (request, bitmap, r, g, b) {
        var key = r.toFixed(3) + ',' + g.toFixed(3) + ',' + b.toFixed(3);
        var copies = tints.get(request);
        if (!copies) tints.set(request, copies = new Map());
        var found = copies.get(key);
        if (found) return found;
        var copy = new OffscreenCanvas(bitmap.width, bitmap.height);
        var c = copy.getContext('2d');
        c.drawImage(bitmap, 0, 0);
        c.globalCompositeOperation = 'multiply';
        c.fillStyle = colour(r, g, b, 1);
        c.fillRect(0, 0, bitmap.width, bitmap.height);
        c.globalCompositeOperation = 'destination-in';
        c.drawImage(bitmap, 0, 0);
        if (copies.size > 32) copies.clear();
        copies.set(key, copy);
        return copy;
      };

      // Black over a rectangle at the given opacity.
      var shade = function (opacity, x, y, w, h) {
        ctx.fillStyle = 'rgba(0,0,0,' + opacity + ')';
        ctx.fillRect(x, y, w, h);
      };

      var begin = function (ops, at) {
        var width = ops[at + 6], height = ops[at + 7], count = ops[at + 8];
        if (canvas.width !== width) canvas.width = width;
        if (canvas.height !== height) canvas.height = height;
        scale = ops[at + 5];
        ctx.globalAlpha = 1;
        ctx.fillStyle = colour(ops[at + 1], ops[at + 2], ops[at + 3], 1);
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        var fill = ops[at + 4] !== 0;
        at += 9;
        if (count === 0) {
          if (fill) ctx.fillRect(0, 0, width, height);
        } else {
          ctx.save();
          ctx.beginPath();
          for (var i = 0; i < count; ++i, at += 4) {
            ctx.rect(ops[at], ops[at + 1], ops[at + 2], ops[at + 3]);
            if (fill) ctx.fillRect(ops[at], ops[at + 1], ops[at + 2], ops[at + 3]);
          }
          ctx.clip();
        }
        clipped = count > 0;
        ctx.setTransform(scale, 0, 0, scale, 0, 0);
        return at;
      };

      var image = function (ops, at) {
        var bitmap = bitmaps.get(ops[at + 1]);
        if (!bitmap) return;
        var x = ops[at + 6], y = ops[at + 7], w = ops[at + 8], h = ops[at + 9], opacity = ops[at + 11];
        var inPixels = ops[at + 12] !== 0;
        ctx.globalAlpha = ops[at + 10];
        if (inPixels) ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.drawImage(bitmap, ops[at + 2], ops[at + 3], ops[at + 4], ops[at + 5], x, y, w, h);
        if (opacity > 0) shade(opacity, x, y, w, h);
        if (inPixels) ctx.setTransform(scale, 0, 0, scale, 0, 0);
      };

      var sprite = function (ops, at) {
        var request = ops[at + 1];
        var bitmap = bitmaps.get(request);
        if (!bitmap) return;
        var r = ops[at + 2], g = ops[at + 3], b = ops[at + 4];
        var sx = ops[at + 5], sy = ops[at + 6], sw = ops[at + 7], sh = ops[at + 8];
        var x = ops[at + 9], y = ops[at + 10], w = ops[at + 11], h = ops[at + 12];
        var rotation = ops[at + 14], flip = ops[at + 15] !== 0;
        var picture = r === 1 && g === 1 && b === 1 ? bitmap : tinted(request, bitmap, r, g, b);
        ctx.globalAlpha = ops[at + 13];
        if (rotation === 0 && !flip) {
          ctx.drawImage(picture, sx, sy, sw, sh, x, y, w, h);
          return;
        }
        ctx.save();
        ctx.translate(x + w / 2, y + h / 2);
        ctx.rotate(-rotation * Math.PI / 180);  // the engine turns counter-clockwise
        if (flip) ctx.scale(-1, 1);
        ctx.drawImage(picture, sx, sy, sw, sh, -w / 2, -h / 2, w, h);
        ctx.restore();
      };

      var text = function (ops, at, texts) {
        ctx.globalAlpha = 1;
        ctx.font = ops[at + 2] + 'px ' + fontFamily;
        ctx.textBaseline = 'alphabetic';
        ctx.fillStyle = colour(ops[at + 5], ops[at + 6], ops[at + 7], ops[at + 8]);
        ctx.fillText(texts[ops[at + 1]], ops[at + 3], ops[at + 4]);
      };

      var draw = function (ops, length, texts) {
        for (var at = 0; at < length;) {
          switch (ops[at]) {
            case commands.begin: at = begin(ops, at); break;
            case commands.end:
              if (clipped) ctx.restore();
              clipped = false;
              at += 1;
              break;
            case commands.rect:
              ctx.globalAlpha = 1;
              ctx.fillStyle = colour(ops[at + 5], ops[at + 6], ops[at + 7], ops[at + 8]);
              ctx.fillRect(ops[at + 1], ops[at + 2], ops[at + 3], ops[at + 4]);
              at += 9;
              break;
            case commands.image: image(ops, at); at += 13; break;
            case commands.sprite: sprite(ops, at); at += 16; break;
            case commands.text: text(ops, at, texts); at += 9; break;
            default: throw new Error('unknown draw command ' + ops[at]);
          }
        }
      };

      // Each picture's file comes once and is kept as a Blob (the source the browser decodes off
      // the thread that asks, at any size).
      var decode = function (asked) {
        if (asked.bytes) files.set(asked.texture, new Blob([asked.bytes], { type: asked.type }));
        var options = asked.width ? { resizeWidth: asked.width, resizeHeight: asked.height, resizeQuality: 'medium' } : {};
        return createImageBitmap(files.get(asked.texture), options).then(function (bitmap) {
          bitmaps.set(asked.decode, bitmap);
          postMessage({ decoded: asked.decode });
        }, function (error) {
          postMessage({ decoded: asked.decode, error: String(error) });
        });
      };

      // What to call once the browser has drawn the canvas with the commands just replayed: it
      // does so in a task of its own queued after this one, which a second turn comes after.
      var turns = new MessageChannel(), afterTurn = [];
      turns.port1.onmessage = function () { afterTurn.shift()(); };
      var nextTurn = function (then) {
        afterTurn.push(then);
        turns.port2.postMessage(null);
      };
      var afterCanvasDrawn = function (then) { nextTurn(function () { nextTurn(then); }); };

      var handle = function (message) {
        if (message.frame !== undefined) {
          draw(message.ops, message.length, message.texts);
          afterCanvasDrawn(function () {
            postMessage({ drawn: message.frame, ms: clock() - message.sent, ops: message.ops }, [message.ops.buffer]);
          });
        } else if (message.decode) {
          decode(message);  // the next messages need not wait for it
        } else if (message.close) {
          var bitmap = bitmaps.get(message.close);
          if (bitmap) bitmap.close();
          bitmaps.delete(message.close);
          tints.delete(message.close);
        } else if (message.pixels) {
          var pixels = ctx.getImageData(0, 0, canvas.width, canvas.height);
          postMessage({ pixels: message.pixels, width: pixels.width, height: pixels.height, data: pixels.data },
            [pixels.data.buffer]);
        } else if (message.canvas) {
          canvas = message.canvas;
          ctx = canvas.getContext('2d', { alpha: false });
          fontFamily = message.fontFamily;
          if (!message.font || !self.fonts) return null;  // text in the fallback fonts
          var font = new FontFace(message.fontName, message.font);
          self.fonts.add(font);
          return font.load().catch(function (e) { console.error('The draw worker cannot read the font: ' + e); });
        }
        return null;
      };

      // The font's loading holds back the messages after it, and only those.
      var queue = Promise.resolve();
      var waiting = false;
      self.onmessage = function (e) {
        if (!waiting) {
          var wait = handle(e.data);
          if (wait) {
            waiting = true;
            queue = wait.then(function () { waiting = false; });
          }
          return;
        }
        queue = queue.then(function () { handle(e.data); });
      };
    },
  },
});
