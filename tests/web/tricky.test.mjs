// Tricky facts in headless Chromium on a phone, played by taps as a child
// plays it: three facts missed in the endless game come back first, one
// missed again returns within three questions, all cleared end the round
// with the picture of the table; nothing of it is stored, and a new run
// starts with nothing recorded.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { server } from './browser.mjs';
import { declineLock, withGame } from './session.mjs';

let srv;
before(async () => { srv = await server(); });
after(async () => { if (srv) await srv.close(); });

const questionRe = /^\d+ x \d+= \?$/;
const factOf = (text) => text.match(/\d+/g).slice(0, 2).map(Number).sort((x, y) => x - y).join('x');

// The question standing: its fact ("3x7") and product.
async function question(game) {
  const q = await game.find(questionRe);
  const [a, b] = q.text.match(/\d+/g).map(Number);
  return { fact: factOf(q.text), product: a * b, text: q.text };
}

// Taps the right offer (the cool-down passes in the tap).
async function answerRight(game) {
  const { product } = await question(game);
  await game.tap(String(product), { last: true });
}

// Taps a wrong offer: the question stands.
async function answerWrong(game) {
  const { product } = await question(game);
  const texts = await game.texts();
  const offers = texts.slice(texts.findIndex((t) => questionRe.test(t)) + 1);
  const wrong = offers.find((t) => /^\d+$/.test(t) && Number(t) !== product);
  await game.tap(wrong, { last: true });
}

async function startMode(game, mode) {
  for (const label of ['Choice', 'Small multiplier', mode, 'Start']) await game.tap(label);
}

test('phone: the facts missed come back in Tricky facts until each is right twice', async () => {
  await withGame('phone', async (game, page) => {
    await game.load(srv.url);
    await declineLock(game);
    await game.tap('New Game');
    await startMode(game, 'Endless game');

    const missed = [];
    while (missed.length < 3) {
      const { fact } = await question(game);
      if (!missed.includes(fact)) {
        missed.push(fact);
        await answerWrong(game);
      }
      await answerRight(game);
    }
    await game.tap('=');

    await startMode(game, 'Tricky facts');
    const first = [];
    for (let i = 0; i < 3; i++) {
      first.push((await question(game)).fact);
      await answerRight(game);
    }
    assert.deepEqual([...first].sort(), [...missed].sort(), 'the three missed facts are asked first');

    const again = (await question(game)).fact;
    await answerWrong(game);
    await answerRight(game);
    const next = [];
    for (let i = 0; i < 3; i++) {
      next.push((await question(game)).fact);
      if (next.at(-1) === again) break;
      await answerRight(game);
    }
    assert.ok(next.includes(again), `${again} missed again comes back within three: ${next}`);

    for (let i = 0; i < 20 && !(await game.texts()).includes('Your table today'); i++) {
      const texts = await game.texts();
      if (texts.some((t) => questionRe.test(t))) await answerRight(game);
    }
    await game.find('Your table today');
    await game.tap('Back');
    await game.find('Tricky facts');

    // Nothing of it is stored in the browser.
    const stored = await page.evaluate(() => Object.keys(localStorage).map((k) => `${k}=${localStorage.getItem(k)}`));
    assert.ok(!stored.some((s) => /tricky|fact/i.test(s)), `stored: ${stored}`);

    // A new run remembers nothing and still asks: ten facts not asked yet.
    await game.reload();
    await game.tap('New Game');
    await startMode(game, 'Tricky facts');
    const fresh = new Set();
    for (let i = 0; i < 10; i++) {
      fresh.add((await question(game)).fact);
      await answerRight(game);
    }
    assert.equal(fresh.size, 10, `ten different facts: ${[...fresh]}`);
    await game.find('Your table today');
  });
});
