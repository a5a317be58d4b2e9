// Sprites of the asset table: their SVG frames as images, and each frame
// rasterised at its on-screen size with its tint, cached, so a frame costs
// one bitmap copy per sprite. The SVG texts come with build-info.js (one
// download for all pictures).
import { images as svgs } from './build-info.js';

const table = [];        // SpriteId -> { frames: [file], width, height, xorig, yorig }
const images = new Map(); // file -> HTMLImageElement
const cache = new Map();  // rasterised frames, oldest first
let cachePixels = 0;
const maxCachePixels = 24 << 20;

export function defineSprite(id, frames, width, height, xorig, yorig) {
  table[id] = { frames: new Array(frames).fill(''), width, height, xorig, yorig };
}

export function defineSpriteFrame(id, frame, file) {
  if (table[id]) table[id].frames[frame] = file;
}

export function sprite(id) {
  return table[id];
}

// Starts loading an image file (once); resolves when it is decoded or failed.
export function preload(file) {
  let img = images.get(file);
  if (!img) {
    img = new Image();
    img.decoding = 'async';
    const svg = Object.hasOwn(svgs, file) ? svgs[file] : null;
    if (svg !== null) img.src = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
    images.set(file, img);
  }
  return img.decode().then(() => true, () => false);
}

// Loads every frame of the table; resolves to the files that failed.
export async function loadSprites() {
  const files = new Set(table.flatMap((s) => (s ? s.frames : [])));
  const results = await Promise.all([...files].map(async (f) => [f, await preload(f)]));
  return results.filter(([, ok]) => !ok).map(([f]) => f);
}

// One frame at w x h pixels, multiplied by the tint; null while not loaded.
export function frameBitmap(id, frame, w, h, tint, css) {
  const s = table[id];
  if (!s || s.frames.length === 0) return null;
  const n = s.frames.length;
  const k = ((frame % n) + n) % n;
  const key = `${id}/${k}/${w}x${h}/${tint}`;
  let c = cache.get(key);
  if (c) {
    cache.delete(key);
    cache.set(key, c);
    return c;
  }
  const img = images.get(s.frames[k]);
  if (!img || !img.complete || img.naturalWidth === 0) return null;
  c = document.createElement('canvas');
  c.width = w;
  c.height = h;
  const ctx = c.getContext('2d');
  ctx.drawImage(img, 0, 0, w, h);
  if (tint !== 0xffffff) {
    // Multiply the colours, then cut back to the picture's own coverage.
    ctx.globalCompositeOperation = 'multiply';
    ctx.fillStyle = css;
    ctx.fillRect(0, 0, w, h);
    ctx.globalCompositeOperation = 'destination-in';
    ctx.drawImage(img, 0, 0, w, h);
  }
  cache.set(key, c);
  cachePixels += w * h;
  for (const [key2, old] of cache) {
    if (cachePixels <= maxCachePixels || old === c) break;
    cache.delete(key2);
    cachePixels -= old.width * old.height;
  }
  return c;
}
