// The saved game in IndexedDB (database "bunnytap", object store "prefs"): opened and read whole
// before the game starts; the game's writes go through the same connection.
var SavedGame = {
  open: function () {
    return new Promise(function (resolve, reject) {
      var request = indexedDB.open('bunnytap', 1);
      request.onupgradeneeded = function () { request.result.createObjectStore('prefs'); };
      request.onerror = function () { reject(request.error); };
      request.onblocked = function () { reject(new Error('IndexedDB open blocked by an older version of the page')); };
      request.onsuccess = function () {
        var db = request.result;
        var entries = {};
        var read = db.transaction('prefs', 'readonly').objectStore('prefs').openCursor();
        read.onerror = function () { reject(read.error); };
        read.onsuccess = function () {
          var cursor = read.result;
          if (!cursor) { resolve({ db: db, entries: entries }); return; }
          entries[cursor.key] = cursor.value;
          cursor.continue();
        };
      };
    });
  },
};
