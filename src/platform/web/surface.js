// A canvas of the page and the 2D context the game draws it with. A 2D canvas
// on the page is copied out by Chromium at every update of the page (each
// step of a drifting cloud), changed or not; so where the browser has them,
// the drawing goes to a canvas off the page (OffscreenCanvas) and the page's
// canvas ('bitmaprenderer') is handed a picture of it only when it was drawn.
const snapshots = typeof OffscreenCanvas === 'function' && typeof ImageBitmapRenderingContext === 'function' &&
  'transferToImageBitmap' in OffscreenCanvas.prototype;

// keep: the drawing keeps its pixels between frames (a partial repaint draws
// over them), so the page gets a copy; else it is handed over whole.
export function surface(el, { keep = true } = {}) {
  const shown = snapshots ? el.getContext('bitmaprenderer') : null;
  if (!shown) {
    const ctx = el.getContext('2d', { alpha: false });
    return { ctx, present() {}, size: (w, h) => sized(el, w, h) };
  }
  const work = new OffscreenCanvas(Math.max(1, el.width), Math.max(1, el.height));
  const ctx = work.getContext('2d', { alpha: false });
  const copy = keep ? new OffscreenCanvas(1, 1) : null;
  const copyCtx = copy && copy.getContext('2d', { alpha: false });
  return {
    ctx,
    present() {
      if (!copy) return shown.transferFromImageBitmap(work.transferToImageBitmap());
      sized(copy, work.width, work.height);
      copyCtx.drawImage(work, 0, 0);
      shown.transferFromImageBitmap(copy.transferToImageBitmap());
    },
    // The page's canvas and the drawing; true when either was cleared.
    size: (w, h) => sized(el, w, h) | sized(work, w, h),
  };
}

// Setting a canvas's width or height clears it even to the size it has: only on a change.
function sized(c, w, h) {
  if (c.width === w && c.height === h) return false;
  if (c.width !== w) c.width = w;
  if (c.height !== h) c.height = h;
  return true;
}
