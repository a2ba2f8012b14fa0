// The browser half of the web backend's pictures. Loading a picture reads its header only; the
// picture is decoded once it is first drawn or announced, on the draw worker, which is given each
// file once and keeps the bitmaps, each under the number of the request that decoded it. A
// picture drawn at another size than its own is drawn from a copy the worker decoded at the canvas
// pixels it covers. Decoded bitmaps, full size and copies
// alike, stay within a memory budget: past it, those drawn longest ago are closed at the end of
// a frame and decoded again when drawn again; what the frame shows stays, even over the budget.
// The budget is the game's (as on the desktop, where pictures are drawn at 1 pixel a unit) times
// the square of the canvas's pixels per unit (1 to 2), so that the same pictures fit in it.
// The drawing code asks here for what to draw (bitmap, scaledCopy: the number of a bitmap the
// worker holds) and learns which pictures arrived since it last drew. The worker is told to
// close a bitmap only after the frames that drew it, so what a frame shows is there to draw.
mergeInto(LibraryManager.library, {
  $BTPictures__deps: ['$BTCanvas'],
  $BTPictures: {
    textures: null,  // by texture id; [0] stands for no texture
    // The figures the page can read (Module.bt.pictures): the game's budget and the one in canvas
    // pixels, the bytes of what is decoded or being decoded (the budget's measure), of what is
    // decoded now and at most so far, and of the bitmaps closed so far.
    memory: null,
    frame: 0,  // frames shown so far (bt_js_pictures_shown)
    requests: null,  // decodes at the worker, by request number
    nextRequest: 1,
    drawnDecodes: null,  // decodes to start, of pictures being drawn
    aheadDecodes: null,  // and of pictures announced
    arrived: null,  // texture ids whose picture or copy arrived since the painter last asked

    // A decode the worker has not answered holds back the next ones past this many, so that
    // a picture drawn now does not wait behind many announced ones.
    mostAtWorker: 4,
    // A picture announced ranks as if drawn this many frames after it was announced: it comes, so
    // it outlasts pictures merely drawn once since.
    hintLeadFrames: 600,
    // An announced picture is decoded only if it fits without closing what these last frames drew.
    aheadKeepsFrames: 2,
    // What is read of a file to learn its size and type, unless its header goes on past it.
    headerBytes: 4096,

    init: function () {
      BTPictures.textures = [null];
      BTPictures.memory = { budget: 32 * 1024 * 1024, pixelBudget: 32 * 1024 * 1024, bytes: 0, decodedBytes: 0,
        peakDecodedBytes: 0, closedBytes: 0 };
      Module.bt.pictures = BTPictures.memory;
      BTPictures.requests = new Map();
      BTPictures.drawnDecodes = [];
      BTPictures.aheadDecodes = [];
      BTPictures.arrived = [];
      BTCanvas.onDecoded = BTPictures.decoded;
    },

    // A picture's size, type and whether it is opaque (it has no alpha channel or transparent
    // colour), from its header (PNG, WebP and JPEG), before it is decoded; null when the bytes are
    // no such picture, or end before what tells.
    pictureSize: function (bytes) {
      var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      if (bytes.length >= 26 && view.getUint32(0) === 0x89504e47) {
        var colourType = bytes[25];
        var opaque = colourType === 0 || colourType === 2 || colourType === 3;
        var settled = !opaque;
        for (var chunkAt = 8; !settled && chunkAt + 8 <= bytes.length;) {
          var type = view.getUint32(chunkAt + 4);
          if (type === 0x49444154) settled = true;  // IDAT: the pixels begin
          if (type === 0x74524e53) opaque = !(settled = true);  // tRNS: a transparent colour
          chunkAt += 12 + view.getUint32(chunkAt);
        }
        if (!settled) return null;
        return [view.getUint32(16), view.getUint32(20), 'image/png', opaque];
      }
      if (bytes.length >= 30 && view.getUint32(0) === 0x52494646 && view.getUint32(8) === 0x57454250) {
        var chunk = view.getUint32(12);
        if (chunk === 0x56503820) return [view.getUint16(26, true) & 0x3fff, view.getUint16(28, true) & 0x3fff, 'image/webp', true];
        if (chunk === 0x5650384c) {
          var bits = view.getUint32(21, true);
          return [(bits & 0x3fff) + 1, ((bits >> 14) & 0x3fff) + 1, 'image/webp', ((bits >>> 28) & 1) === 0];
        }
        if (chunk === 0x56503858) {
          return [1 + (view.getUint32(24, true) & 0xffffff), 1 + (view.getUint32(27, true) & 0xffffff), 'image/webp',
            (bytes[20] & 0x10) === 0];
        }
        return null;
      }
      if (bytes.length < 4 || view.getUint16(0) !== 0xffd8) return null;
      for (var at = 2; at + 9 < bytes.length;) {
        var marker = view.getUint16(at);
        var length = view.getUint16(at + 2);
        if (marker >= 0xffc0 && marker <= 0xffcf && marker !== 0xffc4 && marker !== 0xffc8 && marker !== 0xffcc)
          return [view.getUint16(at + 7), view.getUint16(at + 5), 'image/jpeg', true];
        at += 2 + length;
      }
      return null;
    },

    // A decoded bitmap of a texture, kept under texture.kept by its key: 'full' for the picture at
    // its own size, 'WxH' for a copy at those pixels; `decoded` is the worker's number for it
    // once it has arrived (0 before). `rank` is the frame it counts as last drawn
    // at (later for an announced one until it is drawn); `painted` the frame it was last drawn in.
    keep: function (id, key, width, height, ahead) {
      var texture = BTPictures.textures[id];
      var kept = { texture: id, key: key, width: width, height: height, size: width * height * 4, decoded: 0,
        rank: BTPictures.frame + (ahead ? BTPictures.hintLeadFrames : 0), painted: -1, dropped: false };
      if (ahead && !BTPictures.makeRoom(kept.size, BTPictures.frame - BTPictures.aheadKeepsFrames)) return null;
      texture.kept.set(key, kept);
      BTPictures.memory.bytes += kept.size;
      (ahead ? BTPictures.aheadDecodes : BTPictures.drawnDecodes).push(kept);
      return kept;
    },

    // The kept bitmap is drawn in this frame: it ranks by its drawing from now on.
    paint: function (kept) {
      var texture = BTPictures.textures[kept.texture];
      kept.painted = kept.rank = texture.lastPainted = BTPictures.frame;
    },

    // The kept bitmap is announced again: as drawn now, or as coming once more if not drawn yet.
    announce: function (kept) {
      var lead = kept.painted < 0 ? BTPictures.hintLeadFrames : 0;
      kept.rank = Math.max(kept.rank, BTPictures.frame + lead);
    },

    // The frame a kept bitmap counts as last drawn at: the one the canvas shows of a picture
    // (or one being decoded for it) counts as drawn in the last frame that showed the picture,
    // though an unchanged part of the canvas is not drawn again.
    rankOf: function (kept) {
      var texture = BTPictures.textures[kept.texture];
      var shows = kept.decoded ? kept.painted === texture.lastPainted : kept.painted < 0;  // or is to, once decoded
      return shows ? Math.max(kept.rank, texture.shown) : kept.rank;
    },

    // Closes the bitmaps drawn longest ago, none counted as drawn since frame keepSince, until
    // `bytes` more fit in the budget; false when they still do not.
    makeRoom: function (bytes, keepSince) {
      var memory = BTPictures.memory;
      while (memory.bytes + bytes > memory.pixelBudget) {
        var oldest = null, oldestRank = keepSince;
        for (var i = 1; i < BTPictures.textures.length; ++i) {
          for (var kept of BTPictures.textures[i].kept.values()) {
            var rank = BTPictures.rankOf(kept);
            if (rank < oldestRank && kept.size > 0) {
              oldest = kept;
              oldestRank = rank;
            }
          }
        }
        if (!oldest) return false;
        BTPictures.drop(oldest);
      }
      return true;
    },

    drop: function (kept) {
      var texture = BTPictures.textures[kept.texture];
      texture.kept.delete(kept.key);
      kept.dropped = true;
      BTPictures.memory.bytes -= kept.size;
      if (!kept.decoded) return;
      BTPictures.memory.decodedBytes -= kept.size;
      BTPictures.memory.closedBytes += kept.size;
      BTCanvas.post({ close: kept.decoded });  // its tinted copies with it
      if (kept.key === 'full') texture.decoded = 0;
    },

    // Pictures drawn at another size than their own are drawn from a copy decoded at the canvas
    // pixels they cover, so that no frame scales them (scaling a full-screen picture costs a
    // software canvas most of a frame). A copy is made once a picture has been drawn at a size in
    // two frames running, or when the game says it will be drawn at that size; until it arrives
    // the picture is scaled as it is drawn. A copy larger than half the budget is not made.
    // The copy of texture id at width x height pixels if it has arrived; asks for it when it is
    // wanted now (announced, or drawn at that size in the previous frame as well).
    scaledCopy: function (id, width, height, announced) {
      var bt = Module.bt;
      var texture = BTPictures.textures[id];
      var key = width + 'x' + height;
      var copy = texture.kept.get(key);
      if (copy) {
        if (announced) BTPictures.announce(copy);
        else if (copy.decoded) BTPictures.paint(copy);
        return copy.decoded;
      }
      var last = texture.drawnSizes.get(key);
      texture.drawnSizes.set(key, bt.frame);
      if (texture.drawnSizes.size > 4) texture.drawnSizes.delete(texture.drawnSizes.keys().next().value);
      if ((!announced && last !== bt.frame - 1) || width * height * 4 > BTPictures.memory.pixelBudget / 2) return 0;
      BTPictures.keep(id, key, width, height, announced);
      return 0;
    },

    // The texture's whole picture, to be decoded unless it is already.
    wantBitmap: function (id, ahead) {
      var texture = BTPictures.textures[id];
      var full = texture.kept.get('full');
      if (!full) BTPictures.keep(id, 'full', texture.width, texture.height, ahead);
      else if (ahead) BTPictures.announce(full);
    },

    // The texture's whole picture to draw now, or 0 while it is decoded (asked for here).
    bitmap: function (id) {
      var texture = BTPictures.textures[id];
      var full = texture.kept.get('full');
      if (!full) {
        BTPictures.wantBitmap(id, false);
        return 0;
      }
      if (full.decoded) BTPictures.paint(full);
      return full.decoded;
    },

    // Hands the worker the decodes waiting, pictures being drawn before announced ones, while it
    // has fewer than mostAtWorker.
    startDecodes: function () {
      while (BTPictures.requests.size < BTPictures.mostAtWorker) {
        var kept = (BTPictures.drawnDecodes.length ? BTPictures.drawnDecodes : BTPictures.aheadDecodes).shift();
        if (!kept) return;
        if (kept.dropped) continue;
        var texture = BTPictures.textures[kept.texture];
        var asked = { decode: BTPictures.nextRequest++, texture: kept.texture, bytes: null, type: texture.type,
          width: kept.key === 'full' ? 0 : kept.width, height: kept.key === 'full' ? 0 : kept.height };
        if (!texture.sent) {
          try {
            asked.bytes = FS.readFile(texture.file);  // a copy of its own, handed over to the worker
          } catch (e) {
            console.error('Cannot read ' + texture.file + ': ' + e);
            BTPictures.failed(kept);
            continue;
          }
          texture.sent = true;
        }
        BTPictures.requests.set(asked.decode, kept);
        BTCanvas.post(asked, asked.bytes ? [asked.bytes.buffer] : []);
      }
    },

    // A picture that cannot be decoded stays kept without a bitmap (and without bytes), so that it
    // is asked for only once.
    failed: function (kept) {
      BTPictures.memory.bytes -= kept.size;
      kept.size = 0;
    },

    // The worker's answer to a decode: { decoded: its request number, error if it failed }.
    decoded: function (answer) {
      var kept = BTPictures.requests.get(answer.decoded);
      BTPictures.requests.delete(answer.decoded);
      var texture = BTPictures.textures[kept.texture];
      if (answer.error) {
        console.error('Cannot decode ' + texture.file + ': ' + answer.error);
        if (!kept.dropped) BTPictures.failed(kept);
      } else if (kept.dropped) {
        BTCanvas.post({ close: answer.decoded });
      } else {
        kept.decoded = answer.decoded;
        if (kept.key === 'full') texture.decoded = answer.decoded;
        var memory = BTPictures.memory;
        memory.decodedBytes += kept.size;
        memory.peakDecodedBytes = Math.max(memory.peakDecodedBytes, memory.decodedBytes);
        BTPictures.arrived.push(kept.texture);
        BTPictures.makeRoom(0, BTPictures.frame);
      }
      BTPictures.startDecodes();
    },

    // Ends a frame: closes what was drawn longest ago while over the budget, then starts decodes.
    endFrame: function () {
      BTPictures.makeRoom(0, BTPictures.frame);
      BTPictures.startDecodes();
    },
  },

  bt_js_texture_load__deps: ['$BTPictures'],
  bt_js_texture_load: function (path, outSize) {
    var name = UTF8ToString(path);
    var size = null;
    try {
      var stream = FS.open(name, 'r');
      try {
        var length = FS.stat(name).size;
        // The header is in the first bytes, unless a PNG's chunks before its pixels or a JPEG's
        // segments before its frame are larger: then the whole file.
        for (var read = Math.min(length, BTPictures.headerBytes); !size; read = length) {
          var bytes = new Uint8Array(read);
          FS.read(stream, bytes, 0, read, 0);
          size = BTPictures.pictureSize(bytes);
          if (read === length) break;
        }
      } finally {
        FS.close(stream);
      }
    } catch (e) {
      return 0;
    }
    if (!size) return 0;
    var texture = { decoded: 0, kept: new Map(), sent: false, file: name, type: size[2], width: size[0],
      height: size[1], opaque: size[3], drawnSizes: new Map(), shown: -1, lastPainted: -1 };
    var id = BTPictures.textures.push(texture) - 1;
    HEAP32[outSize >> 2] = size[0];
    HEAP32[(outSize >> 2) + 1] = size[1];
    return id;
  },

  bt_js_picture_budget__deps: ['$BTPictures'],
  bt_js_picture_budget: function (bytes) { BTPictures.memory.budget = bytes; },

  // Starts a frame: it shows these textures, drawn again or not.
  bt_js_pictures_shown__deps: ['$BTPictures'],
  bt_js_pictures_shown: function (ids, count) {
    var frame = ++BTPictures.frame;
    var memory = BTPictures.memory;
    memory.pixelBudget = memory.budget * Module.bt.scale * Module.bt.scale;
    for (var i = 0, at = ids >> 2; i < count; ++i) {
      var texture = BTPictures.textures[HEAPU32[at + i]];
      if (texture) texture.shown = frame;
    }
  },

  // The textures whose pictures (or copies) arrived since the last call, at most max of them
  // into out; -1 when there were more.
  bt_js_arrived__deps: ['$BTPictures'],
  bt_js_arrived: function (out, max) {
    var arrived = BTPictures.arrived;
    BTPictures.arrived = [];
    if (arrived.length > max) return -1;
    for (var i = 0; i < arrived.length; ++i) HEAPU32[(out >> 2) + i] = arrived[i];
    return arrived.length;
  },

  // Whether the picture is opaque and drawing it w x h canvas units large would show it now.
  bt_js_texture_covers__deps: ['$BTPictures'],
  bt_js_texture_covers: function (id, w, h) {
    var bt = Module.bt;
    var texture = BTPictures.textures[id];
    if (!texture || !texture.opaque) return 0;
    if (texture.decoded) return 1;
    var copy = texture.kept.get(Math.round(w * bt.scale) + 'x' + Math.round(h * bt.scale));
    return copy && copy.decoded ? 1 : 0;
  },

  bt_js_texture_ahead__deps: ['$BTPictures'],
  bt_js_texture_ahead: function (id, w, h) {
    var bt = Module.bt;
    var texture = BTPictures.textures[id];
    if (!texture) return;
    var across = Math.round((w > 0 ? w : texture.width) * bt.scale);
    var down = Math.round((h > 0 ? h : texture.height) * bt.scale);
    if (Math.abs(across - texture.width) > 1 || Math.abs(down - texture.height) > 1) BTPictures.scaledCopy(id, across, down, true);
    else BTPictures.wantBitmap(id, true);
  },
});
