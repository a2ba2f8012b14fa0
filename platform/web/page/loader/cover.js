// The screen over the game while it loads: a message, a progress bar, a small line of detail for
// a bug report, one button (點一下開始, 重試, 在這裡玩), and the title's art behind it once the
// content has arrived. Every message says in Chinese what happened and what to do.
var Cover = (function () {
  var cover = document.getElementById('cover');
  var message = document.getElementById('message');
  var detail = document.getElementById('detail');
  var progress = document.getElementById('progress');
  var bar = progress.firstElementChild;
  var button = document.getElementById('start');
  var onPress = null;

  function show(text, details, label, action) {
    message.textContent = text;
    detail.textContent = details ? '詳細資訊：' + details : '';
    progress.style.display = 'none';
    button.textContent = label || '';
    button.style.display = label ? 'block' : 'none';
    onPress = action || null;
    cover.classList.remove('hidden');
  }

  function press(e) {
    if (!onPress) return;
    e.preventDefault();
    var action = onPress;
    onPress = null;
    action(e);
  }
  button.addEventListener('click', press);
  // A tap anywhere on the start screen starts, as the button says; other buttons want the button.
  cover.addEventListener('pointerup', function (e) { if (button.dataset.anywhere === '1') press(e); });

  return {
    loading: function () {
      cover.classList.remove('problem');
      show('載入中…');
      progress.style.display = 'block';
      button.dataset.anywhere = '';
    },
    progress: function (fraction) { bar.style.width = (100 * Math.min(1, fraction)) + '%'; },
    // A problem the player can do something about; the action is offered as the button.
    problem: function (text, details, label, action) {
      button.dataset.anywhere = '';
      cover.classList.add('problem');
      show(text, details, label, action);
      if (details) console.error(details);
    },
    start: function (action) {
      cover.classList.remove('problem');
      show('', '', '點一下開始', action);
      button.dataset.anywhere = '1';
    },
    backdrop: function (url) {
      cover.style.setProperty('--art', 'url("' + url + '")');
    },
    hide: function () { cover.classList.add('hidden'); },
  };
})();
