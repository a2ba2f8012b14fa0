// The time of each of the game's last frames, in ms, for benches and tests to read
// (window.bt.frames), on both threads that make it. times[n % times.length] is frame n's time on
// the main thread, from the start of its animation-frame callback until its main thread is free
// again; scripts[...] is the callback alone (the game's frame, which writes its drawing commands).
// draws[...] is the draw worker's part: from the callback handing the commands over until the
// browser has drawn them on the canvas in the worker (so it includes any wait for the worker to
// finish what it was doing); 0 when the frame changed nothing on the canvas. count is how many frames were recorded; begun how many callbacks ended.
var FrameTimes = (function () {
  var kept = 1024;
  var frames = { times: new Float64Array(kept), scripts: new Float64Array(kept), draws: new Float64Array(kept), count: 0,
    begun: 0 };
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
    // The callback that began at start took script ms; its commands, if any, were handed to the
    // worker as frame `begun`.
    callbackDone: function (start, script) {
      frames.draws[frames.begun++ % kept] = 0;
      pending.push({ start: start, script: script });
      rendered.port2.postMessage(null);
    },
    // The draw worker drew frame n's commands, ms after they were handed over.
    drawn: function (n, ms) { frames.draws[n % kept] = ms; },
  };
})();
