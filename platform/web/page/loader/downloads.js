// The build's files, fetched with one progress bar over all of them. A file that fails, or
// whose bytes stop coming for 15 s, is reported with what it is; the player's 重試 fetches the
// failed files again, keeping the ones that arrived.
var Downloads = (function () {
  var kStallSeconds = 15;

  // A server that sends a .gz file with its own Content-Encoding has had the browser decompress it.
  function gunzip(bytes) {
    if (bytes[0] !== 0x1f || bytes[1] !== 0x8b) return bytes;
    var stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Response(stream).arrayBuffer().then(function (buffer) { return new Uint8Array(buffer); });
  }

  // Where the browser can decompress, the compressed form of a file that has one.
  function pick(entry, what) {
    var packed = entry.gz && typeof DecompressionStream === 'function';
    return { name: packed ? entry.gz.file : entry.file, size: packed ? entry.gz.size : entry.size, what: what, compressed: packed };
  }

  // Resolves to the file's bytes; calls onBytes with each chunk's length.
  function fetchFile(file, onBytes) {
    var controller = new AbortController();
    var lastProgress = Date.now();
    var stalled = false;
    var watch = setInterval(function () {
      if (Date.now() - lastProgress < kStallSeconds * 1000) return;
      stalled = true;
      controller.abort();
    }, 1000);
    var received = 0;
    return fetch(file.name, { signal: controller.signal }).then(function (response) {
      if (!response.ok) throw { kind: response.status === 404 ? 'missing' : 'server', detail: file.name + ': HTTP ' + response.status };
      var reader = response.body.getReader();
      var chunks = [];
      function next() {
        return reader.read().then(function (part) {
          if (part.done) return;
          lastProgress = Date.now();
          chunks.push(part.value);
          received += part.value.length;
          onBytes(part.value.length);
          return next();
        });
      }
      return next().then(function () {
        var bytes = new Uint8Array(received);
        var at = 0;
        chunks.forEach(function (chunk) { bytes.set(chunk, at); at += chunk.length; });
        return file.compressed ? gunzip(bytes) : bytes;
      });
    }).catch(function (e) {
      onBytes(-received);
      if (stalled) throw { kind: 'stalled', detail: file.name + ': no data for ' + kStallSeconds + ' s' };
      if (e && e.kind) throw e;
      throw { kind: 'network', detail: file.name + ': ' + (e && e.message ? e.message : e) };
    }).finally(function () { clearInterval(watch); });
  }

  var kWhy = {
    missing: '網站上找不到{what}，可能正在更新。請稍候再按「重試」。',
    server: '網站暫時無法提供{what}。請稍候再按「重試」。',
    stalled: '下載{what}停住了：超過 15 秒沒有收到資料。請檢查網路連線，然後按「重試」。',
    network: '無法下載{what}，網路連線可能中斷了。請檢查網路連線，然後按「重試」。',
  };

  // Fetches every file ({name, size, what}); resolves to their bytes in order. onProgress gets
  // the fraction of all bytes that arrived; onProblem(text, detail, retry) when one failed.
  function all(files, onProgress, onProblem) {
    var total = files.reduce(function (sum, file) { return sum + file.size; }, 0) || 1;
    var loaded = 0;
    var waiting = null;  // the one 重試 that all failed files wait for

    function retry(text, detail) {
      if (!waiting) {
        waiting = new Promise(function (resolve) {
          onProblem(text, detail, function () { waiting = null; resolve(); });
        });
      }
      return waiting;
    }

    function get(file) {
      return fetchFile(file, function (bytes) {
        loaded += bytes;
        onProgress(loaded / total);
      }).catch(function (e) {
        return retry(kWhy[e.kind].replace('{what}', file.what), e.detail).then(function () { return get(file); });
      });
    }
    return Promise.all(files.map(get));
  }

  return { all: all, pick: pick };
})();
