// The check that what the canvas keeps is what a full repaint draws, run in
// the page. Each export is a self-contained function for a driver's plain
// evaluate(fn, arg) (playwright, puppeteer, WebDriver: none of their APIs are
// used here); each takes at most one JSON argument and returns JSON.
//
//   installCheck({ every = 10, after = 3 } = {})
//     Evaluated after the game's bridge (globalThis.ttWeb) exists, or before
//     the page's scripts (an init script): from the first frame drawn after
//     it, wraps ttWeb.render and the game canvas's width and height setters.
//     Every `every`-th drawn frame, and each of the `after` frames that follow
//     a canvas reset, is drawn again in full on a shadow canvas with
//     ttWeb.renderFull and compared pixel by pixel with the kept canvas.
//     Installing twice keeps the first installation and resets its counts.
//   readCheck({ now = true } = {})
//     The counts so far (below). With now, the kept canvas as it is at this
//     moment is also compared with a full repaint of the last drawn frame
//     (a canvas cleared after that frame shows up here).
//   clearCheck()
//     Zeroes the counts (between sizes or steps of a test).
//
// readCheck's answer:
//   frames      frames drawn (ttWeb.render calls) since installing or clearing
//   compared    frames compared with a full repaint (including readCheck's own)
//   differing   compared frames where the kept canvas was not the full repaint
//   samples     the first few of those: { frame, pixels, first: [x, y], kept, full }
//               (frame: ttWeb.frames then; kept and full: the first differing
//               pixel as 0xRRGGBB)
//   resets      assignments to the game canvas's width or height (each clears it)
//   sizeChanges those of them that changed the size
//   idleResets  those that set the size it already had (a cleared canvas for nothing)
//   fractional  frames whose asked canvas size was not whole pixels
//   blackShare  the largest share of pure black pixels on a compared kept canvas
//   size        [canvas.width, canvas.height] now
//   lastFrame   [width, height] the last frame asked for

export function installCheck({ every = 10, after = 3 } = {}) {
  const old = globalThis.ttCheck;
  if (old) {
    old.clear();
    old.every = every;
    old.after = after;
    return true;
  }
  const st = { every, after, last: null, wrapped: null };
  const zero = () => Object.assign(st, {
    counts: { frames: 0, compared: 0, differing: 0, samples: [], resets: 0, sizeChanges: 0, idleResets: 0,
      fractional: 0, blackShare: 0 },
    pendingCompare: 0,
  });
  zero();
  st.clear = zero;
  globalThis.ttCheck = st;
  const gameCanvas = () => document.getElementById('game');
  const shadow = document.createElement('canvas');

  // Compares the kept canvas with a full repaint of a frame (args as render gets them).
  st.compare = (f64, base, count, u8, textPtr) => {
    const kept = gameCanvas();
    const w = kept.width, h = kept.height;
    if (!w || !h) return;
    if (shadow.width !== w) shadow.width = w;
    if (shadow.height !== h) shadow.height = h;
    globalThis.ttWeb.renderFull(shadow, f64, base, count, u8, textPtr);
    const a = new Uint32Array(kept.getContext('2d').getImageData(0, 0, w, h).data.buffer);
    const b = new Uint32Array(shadow.getContext('2d').getImageData(0, 0, w, h).data.buffer);
    const c = st.counts;
    c.compared++;
    let n = 0, first = -1, black = 0;
    for (let i = 0; i < a.length; i++) {
      if (a[i] !== b[i]) {
        if (first < 0) first = i;
        n++;
      }
      if ((a[i] & 0xffffff) === 0) black++;
    }
    c.blackShare = Math.max(c.blackShare, black / a.length);
    if (!n) return;
    c.differing++;
    const rgb = (v) => ((v & 255) << 16) | (v & 0xff00) | ((v >>> 16) & 255);
    if (c.samples.length < 5) {
      c.samples.push({ frame: globalThis.ttWeb.frames, pixels: n, first: [first % w, Math.floor(first / w)],
        kept: rgb(a[first]), full: rgb(b[first]) });
    }
  };

  // The game canvas's size setters, counted.
  const proto = HTMLCanvasElement.prototype;
  for (const prop of ['width', 'height']) {
    const d = Object.getOwnPropertyDescriptor(proto, prop);
    Object.defineProperty(proto, prop, {
      configurable: true,
      enumerable: d.enumerable,
      get() { return d.get.call(this); },
      set(v) {
        if (this.id === 'game') {
          const c = st.counts;
          c.resets++;
          if (d.get.call(this) === (v >>> 0)) c.idleResets++;
          else c.sizeChanges++;
          st.pendingCompare = st.after;
        }
        d.set.call(this, v);
      },
    });
  }

  // ttWeb.render wrapped: counts frames, keeps a copy of the last one, compares.
  const wrap = () => {
    const host = globalThis.ttWeb;
    if (!host || typeof host.render !== 'function' || host.render === st.wrapped) return;
    const render = host.render;
    st.wrapped = (f64, base, count, u8, textPtr, textLen, ...rest) => {
      const result = render(f64, base, count, u8, textPtr, textLen, ...rest);
      const c = st.counts;
      c.frames++;
      const cw = f64[base], ch = f64[base + 1];
      if (!Number.isInteger(cw) || !Number.isInteger(ch)) c.fractional++;
      st.last = { f64: f64.slice(base, base + count), u8: u8.slice(textPtr, textPtr + textLen), count, size: [cw, ch] };
      const due = st.pendingCompare > 0 || c.frames % st.every === 0;
      if (st.pendingCompare > 0) st.pendingCompare--;
      if (due) st.compare(st.last.f64, 0, count, st.last.u8, 0);
      return result;
    };
    host.render = st.wrapped;
  };
  wrap();
  // Before the page's scripts: wrapped just before the first animation callback
  // that can draw (the game draws from those only).
  const raf = globalThis.requestAnimationFrame;
  globalThis.requestAnimationFrame = (cb) => raf.call(globalThis, (t) => {
    wrap();
    return cb(t);
  });
  return true;
}

export function readCheck({ now = true } = {}) {
  const st = globalThis.ttCheck;
  if (!st) throw new Error('installCheck was not run in this page');
  if (now && st.last) st.compare(st.last.f64, 0, st.last.count, st.last.u8, 0);
  const canvas = document.getElementById('game');
  return JSON.parse(JSON.stringify({ ...st.counts, size: [canvas.width, canvas.height],
    lastFrame: st.last ? st.last.size : null }));
}

export function clearCheck() {
  const st = globalThis.ttCheck;
  if (!st) throw new Error('installCheck was not run in this page');
  st.clear();
  return true;
}
