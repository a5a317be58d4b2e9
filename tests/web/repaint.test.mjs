// The canvas keeps its pixels: a still screen is not drawn at all, a moving
// one repaints only where it changed, and what that leaves on the canvas is
// exactly what a full repaint draws.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { server } from './browser.mjs';
import { compareRepaints, declineLock, repaintsSeen, withGame } from './session.mjs';

let srv;
before(async () => { srv = await server(); });
after(async () => { if (srv) await srv.close(); });

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Runs in the page before its scripts: counts every call that draws on any 2D
// canvas of the page, on it or off it (the game's, the clouds' layers, the
// cached texts and pictures), and those on a canvas of the game canvas's size
// (the game's, or the one off the page it is drawn on, and its copy).
function countCanvasCalls() {
  const calls = { n: 0, game: 0, names: {} };
  globalThis.canvasCalls = calls;
  const protos = [CanvasRenderingContext2D.prototype];
  if (globalThis.OffscreenCanvasRenderingContext2D) protos.push(OffscreenCanvasRenderingContext2D.prototype);
  for (const proto of protos) {
    for (const name of ['fillRect', 'strokeRect', 'clearRect', 'drawImage', 'fillText', 'strokeText', 'fill',
      'stroke', 'putImageData']) {
      const original = proto[name];
      proto[name] = function (...args) {
        calls.n++;
        const game = document.getElementById('game');
        if (game && this.canvas.width === game.width && this.canvas.height === game.height) calls.game++;
        calls.names[name] = (calls.names[name] || 0) + 1;
        return original.apply(this, args);
      };
    }
  }
}

test('phone: partial repaints leave exactly the full frame, through clouds and page changes', async () => {
  await withGame('phone', async (game, page) => {
    await game.load(srv.url);
    await declineLock(game);
    await compareRepaints(page);
    await game.frames(30); // clouds drifting over the menu
    await game.tap('Settings');
    await game.frames(20);
    await game.tap('Back');
    await game.frames(30);
    const seen = await repaintsSeen(page);
    assert.deepEqual(seen.differing, []);
    assert.ok(seen.partial >= 30, `partial repaints: ${seen.partial}, full: ${seen.full}`);
  });
});

test('phone: a still page draws nothing while the game runs; on the menu only the clouds\' layers change', async () => {
  await withGame('phone', async (game, page) => {
    await page.addInitScript(countCanvasCalls);
    await game.load(srv.url);
    await game.find('NO');
    await sleep(1000);
    const before = await page.evaluate(() => [ttWeb.frames, canvasCalls.n]);
    await sleep(2000);
    const after = await page.evaluate(() => [ttWeb.frames, canvasCalls.n, canvasCalls.names]);
    assert.ok(after[0] - before[0] >= 60, `frames ran: ${after[0] - before[0]}`);
    assert.equal(after[1] - before[1], 0, `drawing calls on the still page: ${JSON.stringify(after[2])}`);

    await declineLock(game);
    await game.frames(10);
    // The clouds drift on their layers: the game's canvas is not drawn on.
    const menu = await page.evaluate(async () => {
      const c = document.getElementById('game');
      const p0 = ttWeb.paintStats.pixels, f0 = ttWeb.frames, g0 = canvasCalls.game, m0 = ttWeb.layerStats.moves;
      await new Promise((r) => setTimeout(r, 1500));
      return { share: (ttWeb.paintStats.pixels - p0) / ((ttWeb.frames - f0) * c.width * c.height),
        game: canvasCalls.game - g0, moves: ttWeb.layerStats.moves - m0, frames: ttWeb.frames - f0 };
    });
    assert.ok(menu.share < 0.1, `share of the canvas repainted per frame (layers included): ${menu.share}`);
    assert.equal(menu.game, 0, 'drawing calls on the game canvas under the drifting clouds');
    assert.ok(menu.moves >= menu.frames, `layer moves ${menu.moves} in ${menu.frames} frames`);
  });
});

test('phone: a hidden page stops drawing and, shown again, goes on where it was in full', async () => {
  await withGame('phone', async (game, page) => {
    await game.load(srv.url);
    await declineLock(game);
    // Headless Chromium never hides its pages: the page is told it is hidden.
    const hidden = await page.evaluate(async () => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      document.dispatchEvent(new Event('visibilitychange'));
      const f0 = ttWeb.frames, p0 = ttWeb.paintStats.frames;
      await new Promise((r) => setTimeout(r, 500));
      return { frames: ttWeb.frames - f0, paints: ttWeb.paintStats.frames - p0 };
    });
    assert.deepEqual(hidden, { frames: 0, paints: 0 });
    const shown = await page.evaluate(async () => {
      const c = document.getElementById('game');
      delete document.hidden;
      const p0 = ttWeb.paintStats.pixels, f0 = ttWeb.frames;
      document.dispatchEvent(new Event('visibilitychange'));
      await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
      return { frames: ttWeb.frames - f0, full: ttWeb.paintStats.pixels - p0 >= c.width * c.height };
    });
    assert.ok(shown.frames >= 1 && shown.full, JSON.stringify(shown));
    await game.find('New Game');
  });
});
