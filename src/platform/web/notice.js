// Shows why the game cannot start (or what it cannot do) on the page itself,
// in the game's language (as stored, else the browser's). A classic script run
// before the modules, so it works where they do not load: it says so when a
// script of the page fails to load or to parse (a file cut short, a spoilt
// copy) and when the browser is too old for modules. Where a file would not
// load, the page is opened once more with tt-retry in its address, which the
// offline copy (sw.js) answers from the server instead of from itself.
// The build (tools/po-gen.py) puts in the texts of po/*.po with the ids below
// and the languages in their stored order.
(function () {
  var ids = { load: 340, wasm: 341, old: 342, stopped: 343, storage: 344 };
  var texts = @TEXTS@;
  var languages = @LANGUAGES@;
  var retryMark = 'tt-retry';

  // The game stores its language as an index into the languages once it was
  // chosen or taken from the device (ManualSave=1); before that it follows the browser.
  function language() {
    try {
      var ini = window.localStorage.getItem('times-tables/config.ini') || '';
      var section = /^\s*\[Language\]\s*$([^[]*)/m.exec(ini);
      var index = section && /^\s*Language\s*=\s*(\d+)\s*$/m.exec(section[1]);
      if (index && /^\s*ManualSave\s*=\s*1\s*$/m.test(section[1]) && languages[+index[1]]) return languages[+index[1]];
    } catch (e) {
      // storage blocked: the browser's language
    }
    var tags = navigator.languages || [navigator.language || 'en'];
    var code = String(tags[0] || '').toLowerCase().slice(0, 2);
    return texts[code] ? code : 'en';
  }

  var retrying = false;
  // A page that could not load a file is opened once more, past the offline copy.
  function retry() {
    var url = new URL(window.location.href);
    if (retrying || url.searchParams.has(retryMark)) return;
    retrying = true;
    url.searchParams.set(retryMark, '1');
    window.location.replace(url.href);
  }

  window.ttNotice = function (kind) {
    var code = language();
    var box = document.getElementById('tt-notice-' + kind) || document.createElement('p');
    box.id = 'tt-notice-' + kind;
    box.className = kind === 'storage' ? 'notice brief' : 'notice';
    box.setAttribute('role', kind === 'storage' ? 'status' : 'alert');
    box.lang = code;
    box.textContent = (texts[code] || texts.en)[ids[kind]] || texts.en[ids[kind]];
    (document.body || document.documentElement).appendChild(box);
    if (kind === 'load') retry();
    return box;
  };

  // A script that fails to load (the page's module or one it imports) fires
  // error on its element, which does not bubble: caught on the way down. One
  // that loads but does not parse reports a SyntaxError to the window.
  // A page being left (a reload, a link) has what it still loads cut off,
  // which some browsers (Firefox) report as failed loads: not a fault then.
  var folder = new URL('./', window.location.href).href;
  var leaving = false;
  window.addEventListener('beforeunload', function () { leaving = true; });
  window.addEventListener('pagehide', function () { leaving = true; });
  window.addEventListener('pageshow', function () { leaving = false; });
  window.addEventListener('error', function (e) {
    if (leaving) return;
    var parse = e.target === window && String(e.filename || '').indexOf(folder) === 0 &&
      ((e.error && e.error.name === 'SyntaxError') || /SyntaxError/.test(String(e.message)));
    if (parse || (e.target && e.target.tagName === 'SCRIPT')) window.ttNotice('load');
  }, true);

  if (!('noModule' in document.createElement('script'))) {
    window.addEventListener('DOMContentLoaded', function () { window.ttNotice('old'); });
  }

  // The game's one large file, asked for as soon as the page starts, while its
  // modules still load; web.js takes this answer (ttWasm). A fetch, not a
  // preload: WebKit never hands a preloaded file to fetch(), so it came twice.
  if (typeof WebAssembly === 'object' && typeof window.fetch === 'function') {
    window.ttWasm = window.fetch('tt.wasm', { credentials: 'same-origin' });
    window.ttWasm['catch'](function () {}); // reported where it is used
  }
})();
