// One fresh browser profile per test, and the first steps every player takes.
import assert from 'node:assert/strict';
import { open } from './browser.mjs';
import { Game } from './game.mjs';

// Opens a fresh browser profile on a device, runs fn(game, page, context),
// fails on any error the page raised, closes it.
export async function withGame(device, fn, options = {}) {
  const b = await open(device);
  const errors = [];
  b.page.on('pageerror', (e) => errors.push(e.message));
  try {
    const game = new Game(b.page, options);
    await fn(game, b.page, b.context);
    assert.deepEqual(errors, []);
  } finally {
    await b.close();
  }
}

// Past the intro, "No" on the lock question: the main menu.
export async function declineLock(game) {
  await game.tap('NO');
  await game.find('New Game');
}

// From now on, after each partial repaint, draws the whole frame on a second
// canvas and notes the frames in which the two differ; repaintsSeen reads
// { partial, full, differing: [{ frame, bytes }] }.
export function compareRepaints(page) {
  return page.evaluate(() => {
    const shadow = document.createElement('canvas');
    const seen = { partial: 0, full: 0, differing: [] };
    globalThis.repaints = seen;
    const render = ttWeb.render;
    ttWeb.render = (...args) => {
      render(...args);
      const [f64, base, count, u8, textPtr, , , , clipCount] = args;
      if (!clipCount) {
        seen.full++;
        return;
      }
      seen.partial++;
      const kept = document.getElementById('game');
      shadow.width = kept.width;
      shadow.height = kept.height;
      ttWeb.renderFull(shadow, f64, base, count, u8, textPtr);
      const a = kept.getContext('2d').getImageData(0, 0, kept.width, kept.height).data;
      const b = shadow.getContext('2d').getImageData(0, 0, kept.width, kept.height).data;
      let n = 0;
      for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) n++;
      if (n) seen.differing.push({ frame: ttWeb.frames, bytes: n });
    };
  });
}

export const repaintsSeen = (page) => page.evaluate(() => globalThis.repaints);
