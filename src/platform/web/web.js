// Boots the browser game: starts the wasm, fonts and images in parallel,
// sizes the canvas, starts the game once all are ready, then runs it from the
// animation callback at the game's speed; the canvas follows the screen
// (followDisplay). After the first frame it sets up the
// offline copy; when the game first reaches its main menu it fetches the
// lock-code digest, so the offline copy can set up and open a lock.
import * as audio from './audio.js';
import * as device from './device.js';
import * as display from './display.js';
import * as digest from './lockcode.js';
import { attachInput } from './input.js';
import * as render from './render.js';
import * as speech from './speech.js';
import * as sprites from './sprites.js';
import * as text from './text.js';
import * as upright from './upright.js';
import { images } from './build-info.js';

const canvas = document.getElementById('game');

// What the host's C++ side calls (js_bridge.cpp), plus read-outs for tests.
const ttWeb = {
  text: device.text,
  takeText: device.takeText,
  defineFont: text.defineFont,
  defineSprite: sprites.defineSprite,
  defineSpriteFrame: sprites.defineSpriteFrame,
  textWidth: text.textWidth,
  lineSkip: text.lineSkip,
  render: render.render,
  renderFull: render.renderFull,
  paintStats: render.paintStats,
  audioDefine: audio.audioDefine,
  audioPlay: audio.audioPlay,
  speechSay: speech.speechSay,
  speechStop: speech.speechStop,
  speechVoice: speech.speechVoice,
  speechStats: speech.speechStats,
  storageRead: device.storageRead,
  storageWrite: device.storageWrite,
  language: device.language,
  online: device.online,
  openUrl: device.openUrl,
  random32: device.random32,
  digestCreate: device.digestCreate,
  digestVerify: device.digestVerify,
  digestPrepare: device.digestPrepare,
  digestReady: digest.ready,
  digestPending: digest.pending,
  storageKept: device.storageKept,
  storageChanged: device.storageChanged,
  storagePersist: device.storagePersist,
  setLanguage: (code, note) => {
    device.setLanguage(code);
    upright.setText(note);
    upright.update();
  },
  menuReached,
  probe: render.probe,
  audioStats: audio.audioStats,
  audioState: audio.audioState,
  frames: 0,
  firstFrameMs: null,
  failed: null,
};
globalThis.ttWeb = ttWeb;

// Stops with the reason on the page: 'load' when a file could not be had,
// 'stopped' when the running game failed.
function fail(why, kind = 'load') {
  ttWeb.failed = String(why);
  console.error('times-tables:', why);
  globalThis.ttNotice?.(kind);
}

// The game reached its main menu for the first time in this run.
let reached = false;
function menuReached() {
  if (reached) return;
  reached = true;
  const later = window.requestIdleCallback || ((f) => setTimeout(f, 200));
  later(() => digest.prepare());
}

// The display set-up again, once a change of the viewport or the pixel ratio
// has settled (a phone turned, the browser's bars, a dragged window, a zoom):
// the display measured anew, the game told (it sets its view and GUI up for
// the new canvas and keeps its screen, question, scores and countdowns), the
// canvas placed on whole device pixels. The next frame asks for the new size,
// and render.js resizes the canvas and paints it whole. The one place where
// the canvas follows the screen: whatever lies over the canvas follows it here.
let measuring = 0;
async function followDisplay(M) {
  const ticket = ++measuring;
  const m = await display.measure();
  if (ticket !== measuring) return; // a later change is being measured
  M._tt_display(m.width, m.height, m.viewport.ratio);
  display.place(canvas, m);
  upright.update();
}

// tt.wasm compiled while it streams in; a host that sends it with another
// type than application/wasm gets it compiled after the download. The first
// answer is the one asked for as the boot began (first).
function instantiate(imports, first) {
  let early = first;
  const get = () => {
    const r = early || fetchWasm();
    early = null;
    return r;
  };
  const whole = () => get().then((r) => r.arrayBuffer()).then((b) => WebAssembly.instantiate(b, imports));
  if (typeof WebAssembly.instantiateStreaming !== 'function') return whole();
  return get().then((r) => WebAssembly.instantiateStreaming(r, imports).catch((e) => {
    if (e instanceof TypeError) return whole();
    throw e;
  }));
}

// The first time, the answer notice.js asked for as the page began (not a
// preload: WebKit never hands a preloaded file to fetch(), so it came twice
// there). A copy of the first answer waits for the offline copy (handOver),
// for a browser whose cache the page cannot read again (a private window).
let wasmCopy = null;
function fetchWasm() {
  const early = globalThis.ttWasm;
  globalThis.ttWasm = null;
  return (early || fetch('tt.wasm', { credentials: 'same-origin' })).then((r) => {
    if (!r.ok) throw new Error(`tt.wasm: HTTP ${r.status}`);
    if (!wasmCopy && !navigator.serviceWorker?.controller) wasmCopy = r.clone();
    return r;
  });
}

function loadWasm(wasm) {
  return new Promise((resolve, reject) => {
    globalThis.Module = {
      locateFile: (p) => p,
      instantiateWasm: (imports, done) => {
        instantiate(imports, wasm).then((r) => done(r.instance, r.module), reject);
        return {};
      },
      onRuntimeInitialized: () => resolve(globalThis.Module),
      onAbort: (what) => reject(new Error(`aborted: ${what}`)),
    };
    const s = document.createElement('script');
    s.src = 'tt.js';
    s.onerror = () => reject(new Error('tt.js did not load'));
    document.head.appendChild(s);
  });
}

function loop(M) {
  let period = 1000 / 60;
  let next = 0;
  const tick = (t) => {
    // A hidden page draws nothing (browsers mostly stop the callbacks anyway);
    // shown again, it goes on where it was.
    if (document.hidden) {
      requestAnimationFrame(tick);
      return;
    }
    // Displays faster than the game skip callbacks; a late one runs at once.
    if (t < next - 2) {
      requestAnimationFrame(tick);
      return;
    }
    next = t - next > period ? t + period : next + period;
    try {
      period = 1000 / Math.max(1, M._tt_frame());
    } catch (e) {
      fail(e, 'stopped'); // the runtime is in an unknown state: stop rather than run on
      return;
    }
    requestAnimationFrame(tick);
    if (ttWeb.frames++ === 0) {
      ttWeb.firstFrameMs = performance.now();
      performance.mark('tt-first-frame');
      setTimeout(keepOffline, 0);
    }
  };
  requestAnimationFrame(tick);
}

// The canvas keeps its pixels between frames; where the browser dropped them
// (a page in the background, a lost context) the next frame paints all.
function watchCanvas(M) {
  const invalidate = () => M._tt_invalidate();
  // Read-outs for tests describe a whole frame: switching them on repaints one.
  let probing = render.probe.on;
  Object.defineProperty(render.probe, 'on', {
    get: () => probing,
    set: (on) => {
      if (on && !probing) invalidate();
      probing = on;
    },
  });
  document.addEventListener('visibilitychange', () => { if (!document.hidden) invalidate(); });
  canvas.addEventListener('contextrestored', invalidate);
  window.addEventListener('pageshow', invalidate);
}

// The offline copy (sw.js) is set up after the first frame, from what the
// page has already loaded. Browsers allow it on https and on this machine only.
function keepOffline() {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  const handover = handOver();
  handover.then(() => navigator.serviceWorker.register('sw.js'))
    .then(() => navigator.serviceWorker.ready)
    .then(() => caches.delete(handoverCache))
    .catch((e) => console.warn('times-tables: offline copy:', e));
}

// The files this page loaded, taken from the browser's cache into a cache the
// worker's install takes them from (checked against the build's digests)
// instead of downloading them again: a worker's own requests do not reach the
// page's cache in every browser (WebKit). Removed once the worker runs.
const handoverCache = `times-tables ${new URL('./', location.href).href} handover`;
async function handOver() {
  if (navigator.serviceWorker.controller || !globalThis.caches) return;
  const scope = new URL('./', location.href).href;
  const urls = new Set([location.href.split('#')[0], scope + 'manifest.webmanifest']);
  for (const e of performance.getEntriesByType('resource')) if (e.name.startsWith(scope)) urls.add(e.name.split('#')[0]);
  const cache = await caches.open(handoverCache);
  if (wasmCopy) {
    urls.delete(scope + 'tt.wasm');
    await cache.put(scope + 'tt.wasm', wasmCopy);
    wasmCopy = null;
  }
  await Promise.all([...urls].map(async (url) => {
    try {
      const r = await fetch(url, { cache: 'only-if-cached', mode: 'same-origin', credentials: 'same-origin' });
      const path = url.slice(scope.length).split('?')[0];
      if (r.ok && path !== 'sw.js') await cache.put(scope + (path || 'index.html'), r);
    } catch (e) {
      // not in the browser's cache: the worker fetches it
    }
  }));
}

// A module with one try/catch: tt.wasm unwinds with WebAssembly's own
// exceptions, which browsers have had since 2021-22 (Chrome 95, Firefox 100,
// Safari 15.2); an older one is told so rather than failing to load it.
const exceptionsProbe = new Uint8Array([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0, 1, 4, 1, 0x60, 0, 0, 3, 2, 1, 0,
  0x0d, 3, 1, 0, 0, 0x0a, 9, 1, 7, 0, 6, 0x40, 7, 0, 0x0b, 0x0b]);

async function boot() {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    ttWeb.failed = 'no WebAssembly';
    globalThis.ttNotice?.('wasm');
    return;
  }
  if (!WebAssembly.validate(exceptionsProbe)) {
    ttWeb.failed = 'no WebAssembly exceptions';
    globalThis.ttNotice?.('old');
    return;
  }
  const wasm = fetchWasm(); // first: nothing else waits on the network as long
  wasm.catch(() => {}); // its failure is reported where it is used
  render.attach(canvas);
  Object.keys(images).forEach((f) => sprites.preload(f));
  const [M, first] = await Promise.all([loadWasm(wasm), display.measure()]);
  M._tt_describe();
  const [missingFonts, missingImages] = await Promise.all([text.loadFonts(), sprites.loadSprites()]);
  if (missingFonts.length) console.error('times-tables: fonts not loaded:', missingFonts);
  if (missingImages.length) console.error('times-tables: images not loaded:', missingImages);
  render.resize(first.width, first.height);
  display.place(canvas, first);
  attachInput(canvas, (kind, x, y, finger) => M._tt_input(kind, x, y, finger));
  M._tt_start(first.width, first.height, first.viewport.ratio);
  display.watch(canvas, first.viewport, () => followDisplay(M));
  watchCanvas(M);
  if (!device.storageKept()) hideLater(globalThis.ttNotice?.('storage'));
  loop(M);
}

// A note that does not stop the game fades after a while.
function hideLater(box) {
  if (!box) return;
  setTimeout(() => { box.style.opacity = '0'; }, 8000);
  setTimeout(() => box.remove(), 9000);
}

boot().catch((e) => fail(e));
