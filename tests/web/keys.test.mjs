// The browser game on a desktop viewport played from the keyboard alone: the
// lock question, New Game, the game menu, a Write game scored by typing, a
// wrong offer hidden by its key, and Escape back to the menus.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, test } from 'node:test';
import { server } from './browser.mjs';
import { withGame } from './session.mjs';

// The modes are the rows of the table of modes in screens.h, one per line.
function modeCount() {
  const h = fs.readFileSync(new URL('../../src/game/core/screens.h', import.meta.url), 'utf8');
  return h.match(/^ *GameModeEntry\{screen_/gm).length;
}

let srv;
before(async () => { srv = await server(); });
after(async () => { if (srv) await srv.close(); });

test('desktop viewport: the game played by keys alone', async () => {
  await withGame('landscape', async (game, page) => {
    // Each key, then the frames of its tap and of the cool-down after it.
    const keys = async (...names) => {
      for (const name of names) {
        await page.keyboard.press(name);
        await game.frames(9);
      }
    };
    const down = (n) => keys(...Array(n).fill('ArrowDown'));
    await game.load(srv.url);

    await game.find('NO');
    await down(2); // YES, NO
    await keys('Enter');
    await game.find('New Game');
    await down(1);
    await keys('Enter');
    await game.find('Game Style');
    // A new screen starts with no focus: Choice, Write; then Small multiplier; then Endless game.
    await down(2);
    await keys('Enter');
    await down(1);
    await keys('Enter');
    await down(2);
    await keys('Enter');
    await down(modeCount() + 1); // the other modes, Back, Start
    await keys('Enter');
    const q = await game.find(/^\d+ x \d+= \?$/);
    const product = q.text.match(/\d+/g).map(Number).reduce((a, b) => a * b);
    await keys(...String(product).split(''));
    await game.find(new RegExp(`= ${product}$`));
    await keys('Enter');
    let texts = await game.texts();
    assert.equal(texts[1], '1', `score after the right product: ${texts}`);

    await keys('Escape');
    await game.find('Game Style');
    await down(1); // Choice
    await keys('Enter', 'ArrowUp', 'Enter'); // from the first box up to the last: Start
    const choice = await game.find(/^\d+ x \d+= \?$/);
    const [a, b] = choice.text.match(/\d+/g).map(Number);
    const { canvasWidth } = await game.frame();
    const boxes = (await game.boxes()).filter((t) => /^\d+$/.test(t.text) && t.y > choice.y + choice.h);
    const wrong = boxes.find((t) => Number(t.text) !== a * b);
    const slot = Math.floor((wrong.x + wrong.w / 2) * 3 / canvasWidth);
    await keys(String(slot + 1));
    texts = await game.texts();
    assert.ok(!texts.slice(texts.indexOf(choice.text) + 1).includes(wrong.text), `${wrong.text} still offered: ${texts}`);

    await keys('Escape');
    await game.find('Game Style');
    await keys('Escape');
    await game.find('New Game');
  });
});

test('a held key acts once, however long its repeats go on', async () => {
  await withGame('landscape', async (game, page) => {
    await game.load(srv.url);
    await game.find('YES');
    await page.keyboard.press('ArrowDown'); // YES
    await game.frames(9);
    await page.keyboard.press('Enter'); // the set-up code entry shows the digits as typed
    await game.find('PASSWORD');
    await game.frames(9);
    // The browser's repeats of a held key, each well after the cool-down.
    for (let i = 0; i < 4; i++) {
      await page.keyboard.down('4');
      await game.frames(9);
    }
    await page.keyboard.up('4');
    await game.frames(9);
    // The code box reads "4" beside the keypad's own "4".
    const texts = await game.texts();
    assert.ok(texts.filter((t) => t === '4').length === 2 && !texts.some((t) => /^44/.test(t)), `typed: ${texts}`);
    await page.keyboard.press('5');
    await game.find('45');
  });
});
