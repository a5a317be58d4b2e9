// Draws an encoded frame (the host's frame_encoder.h describes the layout) on
// the canvas: scene commands in canvas pixels, GUI commands scaled by canvas
// width / GUI width. Positions are rounded as the desktop renderer rounds them.
import { nominalSize, textBlock } from './text.js';
import { frameBitmap, sprite } from './sprites.js';

const OP_RECT = 1, OP_GRADIENT = 2, OP_LINE = 3, OP_SPRITE = 4, OP_TEXT = 5;
const decoder = new TextDecoder();
const cssOf = new Map();

let ctx = null;
let corner = null; // 2 x 2 picture stretched for four-corner gradients
// Texts of the last frame with their boxes in canvas pixels (only while probing).
export const probe = { on: false, texts: [], frame: null };

export function attach(canvas) {
  ctx = canvas.getContext('2d', { alpha: false });
  corner = document.createElement('canvas');
  corner.width = corner.height = 2;
}

function css(rgb) {
  let s = cssOf.get(rgb);
  if (!s) {
    s = '#' + rgb.toString(16).padStart(6, '0');
    cssOf.set(rgb, s);
  }
  return s;
}

function rect(x1, y1, x2, y2, rgb, alpha, s) {
  if (alpha <= 0) return;
  const x0 = Math.round(Math.min(x1, x2) * s), xe = Math.round(Math.max(x1, x2) * s);
  const y0 = Math.round(Math.min(y1, y2) * s), ye = Math.round(Math.max(y1, y2) * s);
  if (xe <= x0 || ye <= y0) return;
  ctx.globalAlpha = Math.min(alpha, 1);
  ctx.fillStyle = css(rgb);
  ctx.fillRect(x0, y0, xe - x0, ye - y0);
}

function gradient(x1, y1, x2, y2, c1, c2, c3, c4, alpha, s) {
  if (alpha <= 0) return;
  const px = new ImageData(2, 2);
  [c1, c2, c4, c3].forEach((c, i) => {
    px.data[i * 4] = c >> 16;
    px.data[i * 4 + 1] = (c >> 8) & 255;
    px.data[i * 4 + 2] = c & 255;
    px.data[i * 4 + 3] = 255;
  });
  corner.getContext('2d').putImageData(px, 0, 0);
  ctx.globalAlpha = Math.min(alpha, 1);
  ctx.imageSmoothingEnabled = true;
  ctx.imageSmoothingQuality = 'low';
  // Sampling between the four pixel centres interpolates the corners exactly.
  ctx.drawImage(corner, 0.5, 0.5, 1, 1, x1 * s, y1 * s, (x2 - x1) * s, (y2 - y1) * s);
}

function line(x1, y1, x2, y2, width, rgb, alpha, s) {
  if (alpha <= 0 || width <= 0) return;
  const half = width / 2;
  if (x1 === x2) return rect(x1 - half, Math.min(y1, y2), x1 + half, Math.max(y1, y2), rgb, alpha, s);
  if (y1 === y2) return rect(Math.min(x1, x2), y1 - half, Math.max(x1, x2), y1 + half, rgb, alpha, s);
  ctx.globalAlpha = Math.min(alpha, 1);
  ctx.strokeStyle = css(rgb);
  ctx.lineWidth = width * s;
  ctx.lineCap = 'butt';
  ctx.beginPath();
  ctx.moveTo(x1 * s, y1 * s);
  ctx.lineTo(x2 * s, y2 * s);
  ctx.stroke();
}

// Draws a picture whose box (relative to the reference point (x, y)) starts at
// (lx, ly), mirrored as asked, turned counterclockwise about the reference point.
function blit(img, x, y, lx, ly, w, h, fx, fy, rotation, alpha, pad, kx) {
  const turn = rotation % 360;
  const dx = lx - pad * kx, dy = ly - pad, dw = w + 2 * pad * kx, dh = h + 2 * pad;
  ctx.globalAlpha = Math.min(alpha, 1);
  if (turn === 0 && !fx && !fy) {
    ctx.drawImage(img, Math.round(x + dx), Math.round(y + dy), Math.round(dw), Math.round(dh));
    return;
  }
  const q = turn % 90 === 0 ? ((turn / 90) % 4 + 4) % 4 : -1;
  if (q >= 0) {
    // A quarter turn (the duel's texts) with an exact matrix and whole pixel
    // offsets: the picture is copied pixel for pixel, as the desktop does,
    // not resampled (a resampled one differs by a level with a clip in
    // Firefox, so a partial repaint would not be the full one).
    const c = [1, 0, -1, 0][q], s = [0, -1, 0, 1][q], mx = fx ? -1 : 1, my = fy ? -1 : 1;
    ctx.setTransform(c * mx, s * mx, -s * my, c * my, Math.round(x), Math.round(y));
    ctx.drawImage(img, Math.round(dx), Math.round(dy), Math.round(dw), Math.round(dh));
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    return;
  }
  ctx.setTransform(1, 0, 0, 1, Math.round(x), Math.round(y));
  ctx.rotate(-turn * Math.PI / 180);
  ctx.scale(fx ? -1 : 1, fy ? -1 : 1);
  ctx.drawImage(img, dx, dy, dw, dh);
  ctx.setTransform(1, 0, 0, 1, 0, 0);
}

function drawSprite(id, frame, x, y, xs, ys, rot, tint, alpha, s) {
  const def = sprite(id);
  if (!def || alpha <= 0) return;
  const sx = Math.abs(xs) * s, sy = Math.abs(ys) * s;
  const w = Math.round(def.width * sx), h = Math.round(def.height * sy);
  if (w < 1 || h < 1) return;
  const bmp = frameBitmap(id, frame, w, h, tint, css(tint));
  if (!bmp) return;
  blit(bmp, x * s, y * s, -def.xorig * sx, -def.yorig * sy, w, h, xs < 0, ys < 0, rot, alpha, 0, 1);
}

// Where a text goes, or null when it draws nothing.
function placeText(font, str, x, y, xs, ys, halign, valign, rgb, alpha, s) {
  if (!str || xs === 0 || ys === 0 || alpha <= 0) return null;
  const px = Math.round(Math.abs(ys) * s * nominalSize(font));
  if (px < 1) return null;
  const b = textBlock(font, px, rgb, css(rgb), halign, str);
  if (!b || b.width === 0) return null;
  const kx = Math.abs(xs / ys);
  const w = b.width * kx, h = b.height;
  // The alignment rule, as the desktop's text drawing in src/platform/sdl/renderer.cpp
  // has it (keep the two alike): the anchor is the left, centre or right and the
  // top, middle or bottom of the whole block of lines; each line sits in the
  // block by the same horizontal alignment (textBlock in text.js).
  const ax = halign === 0 ? 0 : halign === 1 ? 0.5 : 1;
  const ay = valign === 0 ? 0 : valign === 1 ? 0.5 : 1;
  return { b, kx, x: x * s, y: y * s, lx: -w * ax, ly: -h * ay, w, h, fx: xs < 0, fy: ys < 0 };
}

function drawText(t, rot, alpha) {
  blit(t.b.canvas, t.x, t.y, t.lx, t.ly, t.w, t.h, t.fx, t.fy, rot, alpha, t.b.pad, t.kx);
}

// The on-canvas box of a drawn text, for tests that tap labels.
function textBox(text, t, rot) {
  const a = -rot * Math.PI / 180, c = Math.cos(a), sn = Math.sin(a);
  const xs = [], ys = [];
  for (const [u0, v0] of [[t.lx, t.ly], [t.lx + t.w, t.ly], [t.lx, t.ly + t.h], [t.lx + t.w, t.ly + t.h]]) {
    const u = t.fx ? -u0 : u0, v = t.fy ? -v0 : v0;
    xs.push(t.x + u * c - v * sn);
    ys.push(t.y + u * sn + v * c);
  }
  const x0 = Math.min(...xs), y0 = Math.min(...ys);
  return { text, x: x0, y: y0, w: Math.max(...xs) - x0, h: Math.max(...ys) - y0, rotation: rot };
}

// Fields per command after its opcode and pass.
const fields = { [OP_RECT]: 6, [OP_GRADIENT]: 9, [OP_LINE]: 7, [OP_SPRITE]: 9, [OP_TEXT]: 12 };

// Draws one command (its fields at a) at scale s; probing also records a
// text's box, and 'only' records it without drawing.
function draw(op, f64, a, s, u8, textPtr, probing) {
  switch (op) {
    case OP_RECT:
      return rect(f64[a], f64[a + 1], f64[a + 2], f64[a + 3], f64[a + 4], f64[a + 5], s);
    case OP_GRADIENT:
      return gradient(f64[a], f64[a + 1], f64[a + 2], f64[a + 3], f64[a + 4], f64[a + 5], f64[a + 6], f64[a + 7],
        f64[a + 8], s);
    case OP_LINE:
      return line(f64[a], f64[a + 1], f64[a + 2], f64[a + 3], f64[a + 4], f64[a + 5], f64[a + 6], s);
    case OP_SPRITE:
      return drawSprite(f64[a], f64[a + 1], f64[a + 2], f64[a + 3], f64[a + 4], f64[a + 5], f64[a + 6], f64[a + 7],
        f64[a + 8], s);
    case OP_TEXT: {
      const t = placeText(f64[a], textOf(f64, a, u8, textPtr), f64[a + 3], f64[a + 4], f64[a + 5], f64[a + 6],
        f64[a + 8], f64[a + 9], f64[a + 10], f64[a + 11], s);
      if (!t) return;
      if (probing !== 'only') drawText(t, f64[a + 7], f64[a + 11]);
      if (probing) probe.texts.push(textBox(textOf(f64, a, u8, textPtr), t, f64[a + 7]));
    }
  }
}

function textOf(f64, a, u8, textPtr) {
  const off = textPtr + f64[a + 1];
  return decoder.decode(u8.subarray(off, off + f64[a + 2]));
}

// Calls fn(op, fieldsAt, scale, index) for each command until an unknown one.
function each(f64, base, count, gui, fn) {
  const end = base + count;
  for (let i = base + 4, n = 0; i < end && fields[f64[i]]; n++) {
    fn(f64[i], i + 2, f64[i + 1] === 1 ? gui : 1, n);
    i += 2 + fields[f64[i]];
  }
}

// Canvas pixels painted so far, for measuring what a frame costs.
export const paintStats = { frames: 0, pixels: 0 };

function fillBlack(x, y, w, h) {
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalAlpha = 1;
  ctx.fillStyle = '#000';
  ctx.fillRect(x, y, w, h);
}

// The canvas is sized only by resize(): setting its width or height
// clears it, even to the size it has, so it is set only when the size truly
// changes, and the next frame is then painted whole.
let asked = [0, 0]; // the size the frames ask for, in device pixels
let cleared = false;

export function resize(w, h) {
  const canvas = ctx.canvas;
  if (canvas.width === w && canvas.height === h) return;
  if (canvas.width !== w) canvas.width = w;
  if (canvas.height !== h) canvas.height = h;
  cleared = true;
}

// The frame's canvas size, worked out in whole pixels once per change of what
// the frames ask for (a size a rounding step off a whole number is that number).
function fit(cw, ch) {
  if (cw === asked[0] && ch === asked[1]) return;
  asked = [cw, ch];
  const w = Math.round(cw), h = Math.round(ch);
  if (w > 0 && h > 0) resize(w, h);
}

// Draws a frame (frame_encoder.h): all of it when clipCount is 0, else inside
// each clip box (i32 at clipAt, x0 y0 x1 y1 in canvas pixels) the commands whose
// box (i32 at boxAt, four per command) meets it.
export function render(f64, base, count, u8, textPtr, textLen, i32, clipAt, clipCount, boxAt) {
  const gw = f64[base + 2];
  const canvas = ctx.canvas;
  fit(f64[base], f64[base + 1]);
  if (cleared) {
    cleared = false;
    clipCount = 0; // whatever the frame kept is gone
  }
  const gui = gw > 0 ? canvas.width / gw : 1;
  const probing = probe.on;
  if (probing) {
    probe.texts = [];
    probe.frame = { canvasWidth: f64[base], canvasHeight: f64[base + 1], guiWidth: gw, guiHeight: f64[base + 3] };
  }
  paintStats.frames++;
  if (!clipCount) {
    fillBlack(0, 0, canvas.width, canvas.height);
    paintStats.pixels += canvas.width * canvas.height;
    each(f64, base, count, gui, (op, a, s) => draw(op, f64, a, s, u8, textPtr, probing));
    return;
  }
  for (let c = clipAt, end = clipAt + 4 * clipCount; c < end; c += 4) {
    const x0 = i32[c], y0 = i32[c + 1], x1 = i32[c + 2], y1 = i32[c + 3];
    ctx.save();
    ctx.beginPath();
    ctx.rect(x0, y0, x1 - x0, y1 - y0);
    ctx.clip();
    fillBlack(x0, y0, x1 - x0, y1 - y0);
    paintStats.pixels += (x1 - x0) * (y1 - y0);
    each(f64, base, count, gui, (op, a, s, n) => {
      const b = boxAt + 4 * n;
      if (i32[b] < x1 && x0 < i32[b + 2] && i32[b + 1] < y1 && y0 < i32[b + 3]) draw(op, f64, a, s, u8, textPtr, false);
    });
    ctx.restore();
  }
  // The texts of the whole frame, as a full repaint would have found them.
  if (probing) each(f64, base, count, gui, (op, a, s) => op === OP_TEXT && draw(op, f64, a, s, u8, textPtr, 'only'));
}

// Draws a whole frame on another canvas of the same size (tests compare it
// with the kept canvas after partial repaints).
export function renderFull(target, f64, base, count, u8, textPtr) {
  const kept = ctx;
  ctx = target.getContext('2d', { alpha: false });
  try {
    const gw = f64[base + 2];
    const gui = gw > 0 ? ctx.canvas.width / gw : 1;
    fillBlack(0, 0, ctx.canvas.width, ctx.canvas.height);
    each(f64, base, count, gui, (op, a, s) => draw(op, f64, a, s, u8, textPtr, false));
  } finally {
    ctx = kept;
  }
}
