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
// canvas of the page (the game's and its cached texts and pictures).
function countCanvasCalls() {
  const calls = { n: 0, names: {} };
  globalThis.canvasCalls = calls;
  const proto = CanvasRenderingContext2D.prototype;
  for (const name of ['fillRect', 'strokeRect', 'clearRect', 'drawImage', 'fillText', 'strokeText', 'fill',
    'stroke', 'putImageData']) {
    const original = proto[name];
    proto[name] = function (...args) {
      calls.n++;
      calls.names[name] = (calls.names[name] || 0) + 1;
      return original.apply(this, args);
    };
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

test('phone: a still page draws nothing while the game runs; the menu repaints its clouds only', async () => {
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
    const menu = await page.evaluate(async () => {
      const c = document.getElementById('game');
      const p0 = ttWeb.paintStats.pixels, f0 = ttWeb.frames;
      await new Promise((r) => setTimeout(r, 1500));
      return { share: (ttWeb.paintStats.pixels - p0) / ((ttWeb.frames - f0) * c.width * c.height) };
    });
    assert.ok(menu.share > 0 && menu.share < 0.1, `share of the canvas repainted per frame: ${menu.share}`);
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
