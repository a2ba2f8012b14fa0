// The main thread's time for each of the game's last frames, in ms, for benches and tests to read
// (window.bt.frames): times[n % times.length] is frame n's whole time, from the start of its
// animation-frame callback until the browser has drawn the canvas and its main thread is free
// again (the canvas is drawn after the callback returns, in the same task); scripts[...] is the
// callback alone (the game's frame and its drawing calls). count is how many frames were recorded.
var FrameTimes = (function () {
  var kept = 1024;
  var frames = { times: new Float64Array(kept), scripts: new Float64Array(kept), count: 0 };
  var rendered = new MessageChannel();
  var pending = [];
  rendered.port1.onmessage = function () {
    var frame = pending.shift();
    var at = frames.count++ % kept;
    frames.times[at] = performance.now() - frame.start;
    frames.scripts[at] = frame.script;
  };
  return {
    frames: frames,
    // The callback that began at start took script ms.
    callbackDone: function (start, script) {
      pending.push({ start: start, script: script });
      rendered.port2.postMessage(null);
    },
  };
})();
