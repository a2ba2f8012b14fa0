// Save files in the page: a download for a kept file, the file picker for one to import, and the
// browser asked to keep the site's storage (persistent storage) at the player's first tap.
mergeInto(LibraryManager.library, {
  $BTSaves: { files: 0, limit: 0, kept: -1, picker: null },

  bt_js_saves_init__deps: ['$BTSaves'],
  bt_js_saves_init: function (files, limit) {
    BTSaves.files = files;
    BTSaves.limit = limit;
    var ask = function () {
      document.removeEventListener('pointerup', ask, true);
      if (!navigator.storage || !navigator.storage.persist) return;
      navigator.storage.persist().then(function (granted) { BTSaves.kept = granted ? 1 : 0; },
        function () { BTSaves.kept = 0; });
    };
    document.addEventListener('pointerup', ask, true);
  },

  bt_js_storage_kept__deps: ['$BTSaves'],
  bt_js_storage_kept: function () { return BTSaves.kept; },

  bt_js_save_download: function (name, text, length) {
    try {
      var blob = new Blob([HEAPU8.slice(text, text + length)], { type: 'application/json' });
      var link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = UTF8ToString(name);
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
      return 1;
    } catch (e) {
      console.error('Cannot offer the save file: ' + e);
      return 0;
    }
  },

  bt_js_save_choose__deps: ['$BTSaves', 'malloc', 'free'],
  bt_js_save_choose: function () {
    // problem: the engine's SaveFileProblem (0 none, 3 too large, 4 unreadable).
    var answer = function (name, bytes, error, problem) {
      var n = allocateUTF8(name), e = allocateUTF8(error);
      var t = _malloc(Math.max(1, bytes.length));
      HEAPU8.set(bytes, t);
      Module._bt_web_save_chosen(BTSaves.files, n, t, bytes.length, e, problem);
      _free(n); _free(t); _free(e);
    };
    var picker = document.createElement('input');
    picker.type = 'file';
    picker.accept = '.json,application/json';
    picker.style.display = 'none';
    picker.addEventListener('change', function () {
      var file = picker.files && picker.files[0];
      picker.remove();
      if (!file) return;
      if (file.size > BTSaves.limit) {
        answer(file.name, new Uint8Array(0), '"' + file.name + '": ' + Math.floor(file.size / 1048576) +
          ' MB is far larger than a save file (at most ' + Math.floor(BTSaves.limit / 1048576) + ' MB)', 3);
        return;
      }
      file.arrayBuffer().then(function (buffer) { answer(file.name, new Uint8Array(buffer), '', 0); },
        function (e) { answer(file.name, new Uint8Array(0), '"' + file.name + '": cannot be read: ' + e, 4); });
    });
    document.body.appendChild(picker);
    BTSaves.picker = picker;
    picker.click();
  },
});
