// The browser half of the web backend's pictures: loading a picture reads its header, the browser
// decodes it once it is first drawn or announced, and copies decoded at the canvas pixels they
// cover are made for pictures drawn at another size than their own. The drawing code asks here
// for what to draw (bitmap, scaledCopy) and learns which pictures arrived since it last drew.
mergeInto(LibraryManager.library, {
  $BTPictures: {
    textures: null,  // by texture id; [0] stands for no texture
    copies: null,  // scaled copies by "id:WxH", the most recently used last
    copyBytes: 0,
    drawnDecodes: null,
    aheadDecodes: null,
    arrived: null,  // texture ids whose picture or copy arrived since the painter last asked

    init: function () {
      BTPictures.textures = [null];
      BTPictures.copies = new Map();
      BTPictures.copyBytes = 0;
      BTPictures.drawnDecodes = [];
      BTPictures.aheadDecodes = [];
      BTPictures.arrived = [];
    },

    // A picture's size, type and whether it is opaque (it has no alpha channel or transparent
    // colour), from its header (PNG, WebP and JPEG), before it is decoded.
    pictureSize: function (bytes) {
      var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      if (bytes.length >= 26 && view.getUint32(0) === 0x89504e47) {
        var colourType = bytes[25];
        var opaque = colourType === 0 || colourType === 2 || colourType === 3;
        for (var chunkAt = 8; opaque && chunkAt + 8 <= bytes.length;) {
          var type = view.getUint32(chunkAt + 4);
          if (type === 0x49444154) break;  // IDAT: the pixels begin
          if (type === 0x74524e53) opaque = false;  // tRNS: a transparent colour
          chunkAt += 12 + view.getUint32(chunkAt);
        }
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

    // Pictures drawn at another size than their own are drawn from a copy the browser decoded at
    // the canvas pixels they cover, off the main thread, so that no frame scales them (scaling a
    // full-screen picture costs a software canvas most of a frame). A copy is made once a picture
    // has been drawn at a size in two frames running, or when the game says it will be drawn at
    // that size; until it arrives the picture is scaled as it is drawn. The copies stay within
    // copyBudget bytes, the ones drawn longest ago dropped first.
    copyBudget: 64 * 1024 * 1024,

    // The copy of texture id at width x height pixels if it has arrived; asks for it when it is
    // wanted now (announced, or drawn at that size in the previous frame as well).
    scaledCopy: function (id, width, height, announced) {
      var bt = Module.bt;
      var texture = BTPictures.textures[id];
      var key = width + 'x' + height;
      var copies = BTPictures.copies;
      var copy = copies.get(id + ':' + key);
      if (copy) {
        copies.delete(copy.name);
        copies.set(copy.name, copy);  // the most recently used last
        return copy.bitmap;
      }
      var last = texture.drawnSizes.get(key);
      texture.drawnSizes.set(key, bt.frame);
      if (texture.drawnSizes.size > 4) texture.drawnSizes.delete(texture.drawnSizes.keys().next().value);
      if ((!announced && last !== bt.frame - 1) || width * height * 4 > BTPictures.copyBudget / 4) return null;
      copy = { name: id + ':' + key, bitmap: null, size: width * height * 4, dropped: false };
      copies.set(copy.name, copy);
      BTPictures.copyBytes += copy.size;
      BTPictures.decode(texture, { resizeWidth: width, resizeHeight: height, resizeQuality: 'medium' }, announced, function (bitmap) {
        if (copy.dropped) {
          bitmap.close();
        } else {
          copy.bitmap = bitmap;
          BTPictures.arrived.push(id);
        }
      });
      for (var oldest of copies.values()) {
        if (BTPictures.copyBytes <= BTPictures.copyBudget || oldest === copy) break;
        copies.delete(oldest.name);
        BTPictures.copyBytes -= oldest.size;
        oldest.dropped = true;
        if (oldest.bitmap) oldest.bitmap.close();
      }
      return null;
    },

    // Pictures are decoded by the browser, off the main thread, once they are first drawn or
    // announced, not when the game loads them (a scene may load many it does not show yet, like
    // the album's pictures). Starting a decode costs the main thread a little (the file is handed
    // to the browser as a Blob), so each frame starts at most decodeBudget ms of them at its end,
    // pictures being drawn before announced ones; the rest wait for the next frame.
    decodeBudget: 2,

    // Decodes the texture's file (resized as options say), calling done with the bitmap.
    decode: function (texture, options, ahead, done) {
      (ahead ? BTPictures.aheadDecodes : BTPictures.drawnDecodes).push({ texture: texture, options: options, done: done });
    },

    // The texture's whole picture, to be decoded unless it is already.
    wantBitmap: function (id, ahead) {
      var texture = BTPictures.textures[id];
      if (texture.decoding) return;
      texture.decoding = true;
      BTPictures.decode(texture, {}, ahead, function (bitmap) {
        texture.bitmap = bitmap;
        BTPictures.arrived.push(id);
      });
    },

    // The texture's whole picture to draw now, or null while it is decoded (asked for here).
    bitmap: function (id) {
      var texture = BTPictures.textures[id];
      if (!texture.bitmap) BTPictures.wantBitmap(id, false);
      return texture.bitmap;
    },

    startDecodes: function () {
      var start = performance.now();
      while (BTPictures.drawnDecodes.length || BTPictures.aheadDecodes.length) {
        var next = (BTPictures.drawnDecodes.length ? BTPictures.drawnDecodes : BTPictures.aheadDecodes).shift();
        var texture = next.texture;
        if (!texture.blob) {
          try {
            texture.blob = new Blob([FS.readFile(texture.file)], { type: texture.type });
          } catch (e) {
            console.error('Cannot read ' + texture.file + ': ' + e);
            continue;
          }
        }
        createImageBitmap(texture.blob, next.options).then(next.done,
          function (e) { console.error('Cannot decode ' + texture.file + ': ' + e); });
        if (performance.now() - start > BTPictures.decodeBudget) break;
      }
    },
  },

  bt_js_texture_load__deps: ['$BTPictures'],
  bt_js_texture_load: function (path, outSize) {
    var name = UTF8ToString(path);
    var bytes;
    try { bytes = FS.readFile(name); } catch (e) { return 0; }
    var size = BTPictures.pictureSize(bytes);
    if (!size) return 0;
    var texture = { bitmap: null, decoding: false, blob: null, tints: new Map(), file: name, type: size[2], width: size[0],
      height: size[1], opaque: size[3], drawnSizes: new Map() };
    var id = BTPictures.textures.push(texture) - 1;
    HEAP32[outSize >> 2] = size[0];
    HEAP32[(outSize >> 2) + 1] = size[1];
    return id;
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
    if (texture.bitmap) return 1;
    var copy = BTPictures.copies.get(id + ':' + Math.round(w * bt.scale) + 'x' + Math.round(h * bt.scale));
    return copy && copy.bitmap ? 1 : 0;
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
