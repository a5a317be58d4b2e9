// Small canvases of their own over the game's canvas, one per lifted picture
// (the drifting clouds), each holding exactly what a full repaint draws in
// that picture's box. The browser moves them by their transforms alone: the
// game's canvas stays still, so it neither copies nor composites it anew for
// a cloud's step. They sit in one box placed over the canvas by placeLayers().
import { surface } from './surface.js';

let box = null;
const layers = []; // { canvas, surface, key, x, y, w, h, shown }, x y w h in canvas pixels
let kx = 1, ky = 1; // CSS pixels per canvas pixel, across and down

export function attachLayers(canvas) {
  box = document.createElement('div');
  box.className = 'layers';
  box.setAttribute('aria-hidden', 'true');
  canvas.after(box);
}

// The box over the canvas's rectangle (CSS pixels of the page), at the scale
// the canvas is shown at (CSS pixels per canvas pixel, across and down): the
// one call that keeps the layers on the canvas whenever it is placed or sized anew.
export function placeLayers(rect, scaleX, scaleY) {
  if (!box) return;
  box.style.left = `${rect.left}px`;
  box.style.top = `${rect.top}px`;
  box.style.width = `${rect.width}px`;
  box.style.height = `${rect.height}px`;
  if (scaleX === kx && scaleY === ky) return;
  kx = scaleX;
  ky = scaleY;
  for (const l of layers) if (l.shown) place(l, false);
}

// Sized in whole CSS pixels and scaled by the transform, so it shows at just
// its own pixels (a layout size in CSS pixels would be rounded).
function place(l, sized) {
  l.canvas.style.transform = `translate(${l.x * kx}px, ${l.y * ky}px) scale(${kx}, ${ky})`;
  if (!sized) return;
  l.canvas.style.width = `${l.w}px`;
  l.canvas.style.height = `${l.h}px`;
}

// Layer moves so far, for measuring what a frame costs.
export const layerStats = { moves: 0 };

// The i-th layer shown at canvas pixels (x, y), w x h; its canvas is sized to
// match (which clears it: its key is then ''). Draw on its surface.ctx, then
// surface.present().
export function showLayer(i, x, y, w, h) {
  while (layers.length <= i) {
    const canvas = document.createElement('canvas');
    canvas.className = 'layer';
    box.appendChild(canvas);
    layers.push({ canvas, surface: surface(canvas, { keep: false }), key: '', x: 0, y: 0, w: 0, h: 0, shown: true });
  }
  const l = layers[i];
  const sized = l.w !== w || l.h !== h;
  if (sized) {
    l.surface.size(w, h);
    l.key = '';
  }
  if (sized || x !== l.x || y !== l.y || !l.shown) {
    Object.assign(l, { x, y, w, h });
    place(l, sized || !l.shown);
    layerStats.moves++;
  }
  if (!l.shown) {
    l.shown = true;
    l.canvas.style.display = '';
  }
  return l;
}

// Hides the layers from the n-th on.
export function hideLayers(n) {
  for (let i = n; i < layers.length; i++) {
    if (!layers[i].shown) continue;
    layers[i].shown = false;
    layers[i].canvas.style.display = 'none';
  }
}
