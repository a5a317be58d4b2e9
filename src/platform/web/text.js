// Fonts of the asset table: @font-face families (fonts.css, written by the
// build), their line metrics, measurement at the nominal size and cached
// rasterised text blocks at on-screen pixel size.
import { fonts as fontFiles } from './build-info.js';

const table = [];          // FontId -> { family, size, metrics }
const measureCtx = document.createElement('canvas').getContext('2d');
const blocks = new Map();  // rasterised texts, oldest first
let blockPixels = 0;
const maxBlockPixels = 8 << 20;

// The family a font file is declared under in the page's @font-face rules.
export function familyOf(file) {
  return 'tt-' + file.replace(/\.[^.]*$/, '');
}

export function defineFont(id, file, size) {
  table[id] = { family: familyOf(file), size, metrics: fontFiles[file] || null, file };
}

// Loads every font of the table; resolves to the files that could not be loaded.
export async function loadFonts() {
  const missing = [];
  await Promise.all(table.map(async (f) => {
    if (!f) return;
    const faces = await document.fonts.load(`${f.size}px "${f.family}"`);
    if (!f.metrics || faces.length === 0) missing.push(f.file);
  }));
  return missing;
}

// Line metrics as the desktop's font library rounds them (26.6 fixed point, rounded up).
function ceilUnits(units, px, upem) {
  return Math.ceil(Math.round(units * px * 64 / upem) / 64);
}
function lineSkipAt(f, px) {
  const m = f.metrics;
  return m ? ceilUnits(m.ascender - m.descender + m.lineGap, px, m.upem) : Math.ceil(px * 1.2);
}
function ascentAt(f, px) {
  const m = f.metrics;
  return m ? ceilUnits(m.ascender, px, m.upem) : Math.ceil(px * 0.9);
}

export function nominalSize(id) {
  return table[id] ? table[id].size : 0;
}

export function lineSkip(id) {
  const f = table[id];
  return f ? lineSkipAt(f, f.size) : 0;
}

export function textWidth(id, line) {
  const f = table[id];
  if (!f) return 0;
  measureCtx.font = `${f.size}px "${f.family}"`;
  return Math.round(measureCtx.measureText(line).width);
}

// A text block at a pixel size: lines aligned within the widest one, with a
// margin so glyphs reaching past their advance are not cut.
// Returns { canvas, width, height, pad } (width and height without the margin).
export function textBlock(id, px, rgb, css, halign, text) {
  const key = `${id}/${px}/${rgb}/${halign}/${text}`;
  let b = blocks.get(key);
  if (b) {
    blocks.delete(key);
    blocks.set(key, b);
    return b;
  }
  const f = table[id];
  if (!f) return null;
  const font = `${px}px "${f.family}"`;
  measureCtx.font = font;
  const lines = text.split('\n');
  const widths = lines.map((l) => measureCtx.measureText(l).width);
  const width = Math.ceil(Math.max(0, ...widths));
  const skip = lineSkipAt(f, px);
  const height = skip * lines.length;
  const pad = Math.ceil(px * 0.25);
  const canvas = document.createElement('canvas');
  canvas.width = width + 2 * pad;
  canvas.height = height + 2 * pad;
  const ctx = canvas.getContext('2d');
  ctx.font = font;
  ctx.fillStyle = css;
  ctx.textBaseline = 'alphabetic';
  const ascent = ascentAt(f, px);
  lines.forEach((l, i) => {
    const off = halign === 0 ? 0 : halign === 1 ? (width - widths[i]) / 2 : width - widths[i];
    ctx.fillText(l, pad + off, pad + i * skip + ascent);
  });
  b = { canvas, width, height, pad };
  blocks.set(key, b);
  blockPixels += canvas.width * canvas.height;
  for (const [k, old] of blocks) {
    if (blockPixels <= maxBlockPixels || old === b) break;
    blocks.delete(k);
    blockPixels -= old.canvas.width * old.canvas.height;
  }
  return b;
}
