// A content pack as the build writes it: "BTPK", the length of its index (4 bytes, little
// endian), the index as JSON ([[path, size], ...]) and the files' bytes one after another.
// Mounted into the program's file system under /content.
var Pack = {
  files: function (bytes) {
    var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    if (bytes.length < 8 || view.getUint32(0) !== 0x4254504b) throw new Error('not a content pack');
    var indexLength = view.getUint32(4, true);
    var index = JSON.parse(new TextDecoder().decode(bytes.subarray(8, 8 + indexLength)));
    var at = 8 + indexLength;
    var files = {};
    index.forEach(function (entry) {
      files[entry[0]] = bytes.subarray(at, at + entry[1]);
      at += entry[1];
    });
    if (at !== bytes.length) throw new Error('content pack of ' + bytes.length + ' bytes, index says ' + at);
    return files;
  },

  mount: function (files) {
    Object.keys(files).forEach(function (path) {
      var slash = path.lastIndexOf('/');
      var folder = '/content' + (slash > 0 ? '/' + path.slice(0, slash) : '');
      FS.mkdirTree(folder);
      FS.writeFile('/content/' + path, files[path], { canOwn: true });
    });
  },
};
