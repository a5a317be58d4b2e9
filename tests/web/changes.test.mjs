// Changes the canvas must show although they are small: a veil whose opacity
// alone changes, a score whose letters alone change, the last items of a frame
// gone. Each partial repaint is compared with a full one, and what the screen
// shows is checked against what must stand there, worked out without the
// renderer (a fault both share would pass the comparison alone).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { server } from './browser.mjs';
import { compareRepaints, declineLock, repaintsSeen, withGame } from './session.mjs';

let srv;
before(async () => { srv = await server(); });
after(async () => { if (srv) await srv.close(); });

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));


// Channels within tol of the wanted ones.
function near(got, want, tol, what) {
  assert.ok(got.every((v, i) => Math.abs(v - want[i]) <= tol), `${what}: ${got} instead of ${want.map(Math.round)}`);
}

test('desktop viewport: marking a colour under the mouse lightens its veil over the whole row', async () => {
  await withGame('landscape', async (game, page) => {
    await game.load(srv.url);
    await declineLock(game);
    await game.tap('Adjust colors');
    await page.mouse.move(0, 0); // away from every row
    const red = await game.find('Red'); // the last colour: marked, its row keeps its place in the list
    const { canvasWidth, guiWidth } = await game.frame();
    // A point near the left end of the row (1500 GUI units wide), outside its
    // label, "Red" as "Choosen".
    const x = red.x + red.w / 2 - 730 * canvasWidth / guiWidth, y = red.y + red.h / 2;
    const plain = await game.pixel(x, y);
    await compareRepaints(page);

    const [px, py] = await game.toPage(x, y);
    await page.mouse.move(px, py);
    await game.frames(4);
    near(await game.pixel(x, y), plain.map((v) => v * 0.6), 3, 'under the mouse (veil 0.4)');
    await page.mouse.down();
    await game.frames(2);
    await page.mouse.up();
    await game.find('Choosen');
    await game.frames(4);
    near(await game.pixel(x, y), plain.map((v) => v * 0.8), 3, 'marked (veil 0.2)');
    const seen = await repaintsSeen(page);
    assert.deepEqual(seen.differing, []);
    assert.ok(seen.partial > 0, 'no partial repaint was tried');
  }, { mouse: true });
});

test('phone: a score of the same length, 0 to 1, is drawn anew', async () => {
  await withGame('phone', async (game, page) => {
    await game.load(srv.url);
    await declineLock(game);
    await game.tap('New Game');
    for (const label of ['Choice', 'Small multiplier', 'Endless game', 'Start']) await game.tap(label);
    const q = await game.find(/^\d+ x \d+= \?$/);
    const [a, b] = q.text.match(/\d+/g).map(Number);
    let boxes = await game.boxes();
    assert.equal(boxes[1].text, '0', `the score: ${boxes.map((t) => t.text)}`);
    const score = boxes[1];
    const zero = await game.whiteMask(score);
    await compareRepaints(page);

    await game.tap(String(a * b), { last: true });
    boxes = await game.boxes();
    assert.equal(boxes[1].text, '1', `the score after a right answer: ${boxes.map((t) => t.text)}`);
    const one = await game.whiteMask(score);
    assert.notDeepEqual(one.mask, zero.mask, 'the score box still shows 0');
    const seen = await repaintsSeen(page);
    assert.deepEqual(seen.differing, []);
    assert.ok(seen.partial > 0, 'no partial repaint was tried');
  });
});

test('phone: the frame-rate overlay, drawn last, leaves no trace when it is hidden', async () => {
  await withGame('phone', async (game, page) => {
    await game.load(srv.url);
    await game.find('NO');
    await sleep(500); // the lock question stands still
    // The canvas kept in the page, and later the bytes that differ from it.
    const keep = () => page.evaluate(() => {
      const c = document.getElementById('game');
      globalThis.still = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    });
    const differing = () => page.evaluate(() => {
      const c = document.getElementById('game');
      const now = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      let n = 0;
      for (let i = 0; i < now.length; i++) if (now[i] !== globalThis.still[i]) n++;
      return n;
    });
    await keep();
    await compareRepaints(page);

    await page.keyboard.press('F3');
    await game.frames(20);
    const texts = await game.texts();
    assert.ok(texts.indexOf('NO') < texts.length - 1, `the overlay's texts come last: ${texts}`);
    assert.ok(await differing() > 0, 'the overlay did not show');

    await page.keyboard.press('F3');
    await game.frames(10);
    assert.equal(await differing(), 0, 'the lock question is not as it was before the overlay');
    assert.deepEqual((await repaintsSeen(page)).differing, []);
  });
});
