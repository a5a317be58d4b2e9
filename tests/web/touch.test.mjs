// Two children, one phone: a finger resting on the glass blocks no tap of the
// other player, and two players' releases keep the one-release-per-cool-down
// rule. Real multi-touch through Chromium's touch emulation.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { server } from './browser.mjs';
import { Fingers, centre, halves } from './duel.mjs';
import { declineLock, withGame } from './session.mjs';

let srv;
before(async () => { srv = await server(); });
after(async () => { if (srv) await srv.close(); });

const REST = 1, TAP = 2, BOTTOM = 3, TOP = 4;

// From the main menu: a fresh duel in the Choice style.
async function freshDuel(game) {
  await game.tap('New Game');
  for (const label of ['Choice', 'Duel', 'Start']) await game.tap(label);
  await game.find(/^\d+ x \d+= \?$/);
}

// The game menu comes back after a duel's result overlay; from there the next fresh duel.
async function nextDuel(game) {
  await game.find('Start');
  await game.tap('Start');
  await game.find(/^\d+ x \d+= \?$/);
}

// Ten right picks by one player, each tried once; returns how many were taken as that player's answer.
async function tenTaps(game, fingers, player) {
  let acted = 0;
  for (let i = 0; i < 10; i++) {
    const before = (await halves(game))[player];
    const right = before.offers.find((o) => Number(o.text) === before.product);
    await fingers.tap(TAP, ...centre(right));
    const now = (await halves(game))[player];
    if (now.score === before.score + 1) acted++;
  }
  return acted;
}

test('phone: with the other player\'s finger resting, every tap on an offer counts', async () => {
  await withGame('phone', async (game) => {
    await game.load(srv.url);
    await declineLock(game);
    const { canvasWidth: w, canvasHeight: h } = await game.frame();
    const fingers = new Fingers(game);
    // Empty parts of each half: beside the middle, between the question box and the end button.
    const empty = { top: [w * 0.1, h * 0.44], bottom: [w * 0.1, h * 0.56] };

    await freshDuel(game);
    await fingers.down([[REST, ...empty.top]]);
    const bottom = await tenTaps(game, fingers, 'bottom');
    await fingers.up([REST]);
    assert.ok(bottom >= 9, `bottom player's taps with the top player's finger down: ${bottom} of 10`);

    await nextDuel(game);
    await fingers.down([[REST, ...empty.bottom]]);
    const top = await tenTaps(game, fingers, 'top');
    await fingers.up([REST]);
    assert.ok(top >= 9, `top player's taps with the bottom player's finger down: ${top} of 10`);

    await nextDuel(game);
    assert.equal(await tenTaps(game, fingers, 'bottom'), 10, 'a tap alone');
  });
});

test('phone: two players\' releases within the cool-down act once, further apart both act', async () => {
  await withGame('phone', async (game) => {
    await game.load(srv.url);
    await declineLock(game);
    await freshDuel(game);
    const fingers = new Fingers(game);

    // A new question with all offers for both: the free player takes the right one.
    const renew = async () => {
      for (const player of ['top', 'bottom']) {
        const s = await halves(game);
        if (s.top.offers.length === 3 && s.bottom.offers.length === 3) return;
        const right = s[player].offers.find((o) => Number(o.text) === s[player].product);
        await fingers.tap(TAP, ...centre(right));
      }
    };
    // The frame in which each release reached the page (and so the game's
    // input queue), noted by the page itself: what the test reads back after
    // a release can be frames later on a busy machine.
    await game.page.evaluate(() => {
      globalThis.ttReleases = [];
      window.addEventListener('pointerup', () => globalThis.ttReleases.push(ttWeb.frames), true);
    });
    const releases = () => game.page.evaluate(() => globalThis.ttReleases.slice(-2));

    // Each player's finger on one of their wrong offers, then released as the
    // case says: releases at most five frames apart act once, further apart both.
    // Where the machine delivers a release later than asked, the case is tried
    // again (a few times), as long as the game did what that gap asks.
    const cases = [
      { name: 'lifted together', gap: null, both: false },
      { name: 'about three frames apart', gap: 3, both: false },
      { name: 'ten frames apart', gap: 10, both: true },
    ];
    for (const c of cases) {
      for (let attempt = 1; ; attempt++) {
        await renew();
        const s = await halves(game);
        assert.equal(s.bottom.offers.length + s.top.offers.length, 6, c.name);
        const wrong = (half) => half.offers.find((o) => Number(o.text) !== half.product);
        await fingers.down([[BOTTOM, ...centre(wrong(s.bottom))], [TOP, ...centre(wrong(s.top))]]);
        await game.frames(3);
        if (c.gap === null) {
          await fingers.up([BOTTOM, TOP]);
        } else {
          await fingers.up([BOTTOM]);
          const [first] = (await releases()).slice(-1);
          await game.page.waitForFunction((f) => ttWeb.frames >= f, first + c.gap);
          await fingers.up([TOP]);
        }
        const [a, b] = await releases();
        const apart = c.gap === null ? 0 : b - a;
        await game.frames(10);
        const after = await halves(game);
        const hidden = 6 - after.bottom.offers.length - after.top.offers.length;
        const both = apart >= 6;
        assert.equal(hidden, both ? 2 : 1, `${c.name}: releases ${apart} frames apart: offers taken`);
        assert.equal(after.bottom.offers.length, 2, `${c.name}: the first release acts`);
        if (both === c.both) break;
        assert.ok(attempt < 5, `${c.name}: the releases never came ${c.both ? 'far enough' : 'close enough'} (last ${apart} frames apart)`);
      }
    }
  });
});

test('phone: a touch the browser cancels over a button lets go without pressing it', async () => {
  await withGame('phone', async (game) => {
    await game.load(srv.url);
    await declineLock(game);
    const fingers = new Fingers(game);
    const button = await game.find('New Game');
    await fingers.down([[TAP, ...centre(button)]]);
    await game.frames(3);
    fingers.active.delete(TAP);
    await fingers.send('touchCancel', []);
    await game.frames(10);
    assert.ok((await game.texts()).includes('New Game'), 'the cancelled touch pressed New Game');
    // The finger was let go: the next tap presses as always.
    await game.tap('New Game');
    await game.find('Game Style');
  });
});
