// The 全螢幕 button: in the black bars beside or above the game when they have room for it, else
// in a spot at the edge of the game that nothing the game draws uses (a picture, a text, a
// control; the full-screen backgrounds aside), looked for again as the scene and the page change.
// Hidden while no such spot exists, rather than over a control.
var FullscreenButton = (function () {
  var kMinSize = 44;     // CSS px: never smaller than a finger, whatever the canvas's size
  var kCanvasSize = 88;  // canvas units: as big as the game's own controls
  var kGap = 8;
  var button = document.getElementById('fullscreen');
  var canvas = document.getElementById('game');

  button.addEventListener('click', function () {
    var page = document.documentElement;
    if (document.fullscreenElement) document.exitFullscreen();
    else if (page.requestFullscreen) page.requestFullscreen().then(function () {
      if (screen.orientation && screen.orientation.lock) screen.orientation.lock('portrait').catch(function () {});
    }, function () {});
  });

  function put(left, top, size) {
    button.style.left = Math.round(left) + 'px';
    button.style.top = Math.round(top) + 'px';
    button.style.width = button.style.height = Math.ceil(size) + 'px';
    button.style.fontSize = Math.round(size / 4) + 'px';
    button.style.display = 'block';
  }

  // What the game draws that the button must leave alone, in canvas units.
  function drawn() {
    // Only once the program runs: its exports exist as stubs before the module is instantiated.
    if (!window.bt || !bt.firstFrameAt) return [];
    var objects = JSON.parse(UTF8ToString(Module._bt_web_dump_ui())).objects || [];
    return objects.map(function (o) { return o.rect; }).filter(function (r) { return r[2] * r[3] < 0.5 * 720 * 1280; });
  }

  function free(rects, x, y, size) {
    return rects.every(function (r) {
      return x + size + kGap <= r[0] || r[0] + r[2] + kGap <= x || y + size + kGap <= r[1] || r[1] + r[3] + kGap <= y;
    });
  }

  // Spots along the game's edges, the corners first.
  function spots(size) {
    var right = 720 - size - kGap, bottom = 1280 - size - kGap, list = [[right, kGap], [kGap, kGap], [right, bottom], [kGap, bottom]];
    for (var y = kGap; y <= bottom; y += kGap) list.push([right, y], [kGap, y]);
    for (var x = kGap; x <= right; x += kGap) list.push([x, kGap], [x, bottom]);
    return list;
  }

  function place() {
    var box = canvas.getBoundingClientRect();
    var unit = box.width / 720;  // CSS px per canvas unit
    var css = Math.max(kMinSize, kCanvasSize * unit);
    if (box.top >= css + 2 * kGap) return put(box.right - css - kGap, (box.top - css) / 2, css);
    var side = window.innerWidth - box.right;
    if (side >= css + 2 * kGap) return put(box.right + (side - css) / 2, box.top + kGap, css);
    var size = Math.ceil(css) / unit;
    var rects = drawn();
    var spot = spots(size).find(function (s) { return free(rects, s[0], s[1], size); });
    if (!spot) { button.style.display = 'none'; return; }
    put(box.left + spot[0] * unit, box.top + spot[1] * unit, css);
  }

  window.addEventListener('resize', place);
  setInterval(place, 500);
  place();
  return { place: place };
})();
