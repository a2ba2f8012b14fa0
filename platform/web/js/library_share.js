// Sharing from the page: the system's share sheet (navigator.share) where the browser has one,
// else the text and the address copied to the clipboard. The game asks for the outcome each
// frame: -1 while none has come, else 0 shared, 1 copied, 2 cancelled, 3 failed (the order of
// engine::ShareOutcome).
mergeInto(LibraryManager.library, {
  $BTShare: { outcome: -1 },

  bt_js_own_address: function () {
    var here = window.location;
    if (here.protocol !== 'https:' && here.protocol !== 'http:') return 0;
    return allocateUTF8(here.origin + here.pathname);
  },

  bt_js_share__deps: ['$BTShare'],
  bt_js_share: function (text, address, copied) {
    var data = { text: UTF8ToString(text) };
    var url = UTF8ToString(address);
    if (url) data.url = url;
    var clipboardText = UTF8ToString(copied);
    var answer = function (outcome) { BTShare.outcome = outcome; };
    // The old way still works where the clipboard's call is missing or refused (an insecure page).
    var copyByHand = function () {
      var area = document.createElement('textarea');
      area.value = clipboardText;
      area.setAttribute('readonly', '');
      area.style.position = 'fixed';
      area.style.opacity = '0';
      document.body.appendChild(area);
      area.select();
      var done = false;
      try { done = document.execCommand('copy'); } catch (e) { done = false; }
      area.remove();
      answer(done ? 1 : 3);
    };
    var copy = function () {
      if (navigator.clipboard && navigator.clipboard.writeText)
        navigator.clipboard.writeText(clipboardText).then(function () { answer(1); }, copyByHand);
      else
        copyByHand();
    };
    var sheet = navigator.share && (!navigator.canShare || navigator.canShare(data));
    if (!sheet) return copy();
    navigator.share(data).then(function () { answer(0); }, function (e) {
      if (e && e.name === 'AbortError') answer(2);
      else copy();  // refused (no user gesture left, a policy): the clipboard instead
    });
  },

  bt_js_share_outcome__deps: ['$BTShare'],
  bt_js_share_outcome: function () {
    var outcome = BTShare.outcome;
    BTShare.outcome = -1;
    return outcome;
  },
});
