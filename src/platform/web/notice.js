// Shows why the game cannot start (or what it cannot do) on the page itself,
// in Czech or English by the browser's language. A classic script run before
// the modules, so it works where they do not load: it says so when a script
// of the page fails to load and when the browser is too old for modules.
window.ttNotice = function (kind) {
  var texts = {
    old: ['This browser is too old for the game. Please open it in an up-to-date browser.',
      'Tento prohlížeč je na hru příliš starý. Otevřete ji prosím v aktuálním prohlížeči.'],
    wasm: ['This browser cannot run the game: it needs WebAssembly, which is missing or turned off here. Please open the game in an up-to-date browser.',
      'Tento prohlížeč hru nespustí: potřebuje WebAssembly, které tu chybí nebo je vypnuté. Otevřete prosím hru v aktuálním prohlížeči.'],
    load: ['The game could not be loaded. Please check the connection and reload the page.',
      'Hru se nepodařilo načíst. Zkontrolujte prosím připojení a načtěte stránku znovu.'],
    stopped: ['The game stopped unexpectedly. Please reload the page.',
      'Hra se neočekávaně zastavila. Načtěte prosím stránku znovu.'],
    storage: ['This browser does not let the game keep anything: it plays, but settings and the parent lock are forgotten when the page is closed.',
      'Tento prohlížeč hře nedovolí nic uložit: hrát se dá, ale nastavení a rodičovský zámek se po zavření stránky zapomenou.']
  };
  var langs = navigator.languages || [navigator.language || 'en'];
  var cs = String(langs[0] || '').toLowerCase().slice(0, 2) === 'cs';
  var box = document.getElementById('tt-notice-' + kind) || document.createElement('p');
  box.id = 'tt-notice-' + kind;
  box.className = kind === 'storage' ? 'notice brief' : 'notice';
  box.setAttribute('role', kind === 'storage' ? 'status' : 'alert');
  box.lang = cs ? 'cs' : 'en';
  box.textContent = texts[kind][cs ? 1 : 0];
  (document.body || document.documentElement).appendChild(box);
  return box;
};

// A script that fails to load (the page's module or one it imports) fires
// error on its element, which does not bubble: caught on the way down.
window.addEventListener('error', function (e) {
  if (e.target && e.target.tagName === 'SCRIPT') window.ttNotice('load');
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
