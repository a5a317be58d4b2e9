// The game's canvas on the screen: the display measured in device pixels, the
// canvas placed on whole device pixels (the whole of an upright viewport, a
// centred portrait column of a wider one, as the desktop window is), and a
// watch that tells once a change of the viewport or the pixel ratio has settled.

// How long the viewport must rest before it is measured again: a turn, the
// browser's bars or a dragged window send a burst of resizes.
const settleMs = 150;

// Whether the browser gives the exact device-pixel box of an element.
const deviceBox = typeof ResizeObserverEntry !== 'undefined' && 'devicePixelContentBoxSize' in ResizeObserverEntry.prototype;

// The viewport's CSS size as exactly as the browser tells it: innerWidth and
// innerHeight are whole CSS pixels, the visual viewport's are not.
function cssSize() {
  const vv = window.visualViewport;
  const near = (a, b) => a > 0 && Math.abs(a - b) < 1;
  return vv && near(vv.width, window.innerWidth) && near(vv.height, window.innerHeight)
    ? [vv.width, vv.height] : [window.innerWidth, window.innerHeight];
}

// Device pixels per CSS pixel. WebKit leaves its page zoom out of
// devicePixelRatio (and gives no device-pixel box), but its window stays as
// wide in window pixels as the zoomed viewport: the quotient is the zoom.
// (Chromium and Firefox count the zoom in devicePixelRatio already.)
export function pixelRatio() {
  const dpr = window.devicePixelRatio || 1;
  if (deviceBox || !window.outerWidth) return dpr;
  const zoom = window.outerWidth / cssSize()[0];
  return Math.abs(zoom - 1) > 1e-3 ? dpr * zoom : dpr;
}

// The viewport now: CSS size and pixel ratio (compared to see a change).
export function viewport() {
  return { width: window.innerWidth, height: window.innerHeight, ratio: pixelRatio() };
}

const same = (a, b) => a.width === b.width && a.height === b.height && a.ratio === b.ratio;

// An invisible box over the viewport whose device-pixel box the browser reports.
let probe = null;
function viewportBox(v) {
  const [w, h] = cssSize();
  const guess = [Math.round(w * v.ratio), Math.round(h * v.ratio)];
  if (!deviceBox) return Promise.resolve(guess);
  if (!probe) {
    probe = document.createElement('div');
    probe.className = 'measure';
    probe.setAttribute('aria-hidden', 'true');
    document.body.appendChild(probe);
  }
  probe.style.width = `${v.width}px`;
  probe.style.height = `${v.height}px`;
  return new Promise((resolve) => {
    const ro = new ResizeObserver((entries) => {
      ro.disconnect();
      // Some emulated devices report CSS pixels there: then the rounded product.
      const b = entries[0].devicePixelContentBoxSize?.[0];
      const exact = b && Math.abs(b.inlineSize - guess[0]) <= 1 && Math.abs(b.blockSize - guess[1]) <= 1;
      resolve(exact ? [b.inlineSize, b.blockSize] : guess);
    });
    try {
      ro.observe(probe, { box: 'device-pixel-content-box' });
    } catch (e) {
      ro.disconnect();
      resolve(guess);
    }
  });
}

// The display as it is: { width, height } of the canvas in device pixels,
// where it stands (left, in device pixels), and the viewport it was made for.
// An upright viewport is filled; a wider one gets a centred column of its
// own aspect turned, as tall as the viewport.
export async function measure() {
  const v = viewport();
  const [vw, vh] = await viewportBox(v);
  if (v.height >= v.width) return { width: vw, height: vh, left: 0, viewport: v };
  const [w, h] = cssSize();
  const width = Math.min(vw, Math.max(1, Math.round(h * h / w * v.ratio)));
  return { width, height: vh, left: Math.floor((vw - width) / 2), viewport: v };
}

// Places the canvas of a measure() on whole device pixels: one canvas pixel
// on one pixel of the screen, so the browser draws it without resampling.
export function place(canvas, m) {
  const r = m.viewport.ratio;
  canvas.style.left = `${m.left / r}px`;
  canvas.style.top = '0px';
  canvas.style.width = `${m.width / r}px`;
  canvas.style.height = `${m.height / r}px`;
}

// While a change settles, the canvas as it is, fitted whole into the viewport.
function fitMeanwhile(canvas) {
  const v = viewport();
  const k = Math.min(v.width / canvas.width, v.height / canvas.height);
  const w = canvas.width * k, h = canvas.height * k;
  canvas.style.left = `${(v.width - w) / 2}px`;
  canvas.style.top = `${(v.height - h) / 2}px`;
  canvas.style.width = `${w}px`;
  canvas.style.height = `${h}px`;
}

// Calls settled() once the viewport or the pixel ratio has changed from
// `since` (the viewport of the last measure) and rested for settleMs; in the
// meantime the canvas is fitted into the new viewport as it is.
export function watch(canvas, since, settled) {
  let last = since, timer = 0;
  const changed = () => {
    const v = viewport();
    if (same(v, last)) return;
    fitMeanwhile(canvas);
    clearTimeout(timer);
    timer = setTimeout(() => {
      last = viewport();
      settled();
    }, settleMs);
  };
  window.addEventListener('resize', changed);
  window.visualViewport?.addEventListener('resize', changed);
  screen.orientation?.addEventListener?.('change', changed);
  // A change of the pixel ratio alone (a window moved to another screen, a
  // zoom) fires no resize in every browser: a media query for the present
  // ratio tells it, and is asked anew for the next one.
  const ratioQuery = () => {
    const q = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
    q.addEventListener('change', () => {
      ratioQuery();
      changed();
    }, { once: true });
  };
  ratioQuery();
  changed(); // a change between the first measure and now
}
