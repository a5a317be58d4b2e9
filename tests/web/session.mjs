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
