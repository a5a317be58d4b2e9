// Where the game's canvas must stand on the screen, and a check of where it
// does, for the tests that start the game at a size or change the window
// under it. No browser driver in here: readPlacement runs in the page through
// any driver's evaluate.

// The canvas in device pixels for a CSS viewport at a ratio (device pixels
// per CSS pixel): the whole of an upright viewport, or a portrait column of
// a wider one's aspect turned, as tall as the viewport.
export function expectedCanvas({ width, height }, ratio) {
  const w = height >= width ? width : height * height / width;
  return [Math.round(w * ratio), Math.round(height * ratio)];
}

// Waits until the canvas is the one the viewport calls for and the frames
// draw it (a change of the window settles first); page: a playwright page or
// an engine driver (both answer evaluate and waitForFunction alike).
export async function settled(page, ratio) {
  const { view } = await page.evaluate(readPlacement);
  const want = expectedCanvas({ width: view[0], height: view[1] }, ratio);
  await page.waitForFunction((w) => {
    const c = document.getElementById('game'), f = globalThis.ttWeb?.probe?.frame;
    return Math.abs(c.width - w[0]) <= 1 && Math.abs(c.height - w[1]) <= 1 && f && f.canvasWidth === c.width &&
      f.canvasHeight === c.height;
  }, want, { timeout: 30000 });
}

// Run in the page: the canvas, its box in CSS pixels, the viewport, the size
// the last frame asked for and the text of the note over the game (or null).
export function readPlacement() {
  const c = document.getElementById('game');
  const r = c.getBoundingClientRect();
  const note = document.querySelector('.upright');
  const f = globalThis.ttWeb?.probe?.frame;
  // The viewport's size to the fraction where the browser has it (innerWidth is whole pixels).
  const vv = globalThis.visualViewport;
  const exact = vv && Math.abs(vv.width - innerWidth) < 1 && Math.abs(vv.height - innerHeight) < 1;
  return { canvas: [c.width, c.height], box: [r.left, r.top, r.width, r.height],
    view: exact ? [vv.width, vv.height] : [innerWidth, innerHeight],
    asked: f ? [f.canvasWidth, f.canvasHeight] : null, note: note ? note.textContent : null };
}

// What breaks the rules in a placement, as sentences (none: it holds). Sharp:
// at least as many canvas pixels as the box covers on the screen; one to one:
// the box is the canvas's size in device pixels, its corner on a whole device
// pixel; fills: an upright viewport whole, a wider one's height with a centred
// column; and the frames ask for the canvas the page made.
export function misplaced(p, ratio) {
  const out = [];
  const [left, top, w, h] = p.box.map((v) => v * ratio);
  const [vw, vh] = p.view.map((v) => v * ratio);
  const [ew, eh] = expectedCanvas({ width: p.view[0], height: p.view[1] }, ratio);
  const near = (a, b, d) => Math.abs(a - b) <= d;
  // Browsers lay boxes out in sixtieths (Firefox) or sixty-fourths (Chromium)
  // of a CSS pixel and snap them to device pixels: a box may read that far off.
  const unit = Math.max(0.05, ratio / 60);
  if (p.canvas[0] < w - 0.5 || p.canvas[1] < h - 0.5) out.push(`blurred: ${p.canvas} px shown over ${w.toFixed(1)} x ${h.toFixed(1)}`);
  if (!near(w, p.canvas[0], unit) || !near(h, p.canvas[1], unit)) out.push(`resampled: ${p.canvas} px shown over ${w.toFixed(2)} x ${h.toFixed(2)}`);
  if (!near(left, Math.round(left), unit) || !near(top, Math.round(top), unit)) out.push(`between pixels: at ${left.toFixed(2)}, ${top.toFixed(2)}`);
  if (!near(p.canvas[0], ew, 1) || !near(p.canvas[1], eh, 1)) out.push(`canvas ${p.canvas}, not ${ew},${eh}`);
  if (!near(top, 0, 0.05) || !near(h, vh, 1)) out.push(`not the viewport's height: ${top.toFixed(2)} to ${(top + h).toFixed(2)} of ${vh}`);
  if (!near(left, (vw - w) / 2, 1)) out.push(`not centred: ${left.toFixed(2)} of ${vw} for ${w.toFixed(2)}`);
  if (p.asked && (p.asked[0] !== p.canvas[0] || p.asked[1] !== p.canvas[1])) out.push(`frames ask for ${p.asked}, canvas ${p.canvas}`);
  return out;
}
