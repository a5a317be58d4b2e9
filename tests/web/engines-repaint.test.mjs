// In each browser engine, at a subset of real device sizes and a few drawn
// ones (TT_SEED replays them), across a rotation, and while games are played:
// after start, while the clouds drift and in play, the canvas holds what a
// full repaint of the same frame draws, and it is never cleared except for a
// real size change.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { server } from './browser.mjs';
import { engines, launch } from './engines/index.mjs';
import { EngineGame } from './engines/game.mjs';
import { clearCheck, installCheck, readCheck } from './invariant.mjs';
import { misplaced, readPlacement, settled } from './placement.mjs';
import { devices, seedFromEnv, sweep } from './sizes.mjs';

// Frames watched at each size: long enough for the clouds to move.
const watched = 60;
const seed = seedFromEnv();

// The sizes once hit by the black screen, and some more of each kind.
const named = ['Desktop window, narrow', 'iPad mini (6th gen)', 'iPhone SE (2nd/3rd gen), Safari with bars',
  'Pixel 7 / 8, landscape', 'Galaxy S8 / S9', 'Fire HD 8 / Lenovo Tab M10', 'iPhone 12 / 13 / 14, landscape',
  'Pixel 5, Chrome with bars'];

// WebKitGTK here shows whole pixel ratios only; it gets the named sizes that
// have one, and drawn sizes with one.
function sizesFor(engine) {
  const whole = (s) => engine !== 'webkit' || Number.isInteger(s.dpr);
  const list = named.map((n) => devices.find((d) => d.name === n)).filter(whole);
  return [...list, ...sweep(seed, 40).filter(whole).slice(0, 4)];
}

// The sizes grouped by pixel ratio (an engine may take it at launch only).
function byRatio(sizes) {
  const groups = new Map();
  for (const s of sizes) groups.set(s.dpr, [...(groups.get(s.dpr) || []), s]);
  return [...groups.values()];
}

// Opens the game with the check in place and goes on to the main menu,
// where the clouds drift (the still lock question draws nothing new).
async function toMenu(game, url) {
  await game.load(url);
  await game.b.evaluate(installCheck, { every: 10, after: 3 });
  const first = await game.b.waitForFunction(() => ttWeb.probe.texts.find((t) => t.text === 'NO' || t.text === 'New Game'));
  if (first.text === 'NO') await game.tap('NO');
  await game.find('New Game');
}

const faults = (c) => c.differing > 0 || c.idleResets > 0;
const line = (s, c) => `${s.name} ${s.width} x ${s.height} at ${s.dpr} (canvas ${c.size.join(' x ')}): ` +
  `${c.differing} of ${c.compared} compared frames differ, ${c.idleResets} needless clears, ` +
  `black ${(100 * c.blackShare).toFixed(0)} %${c.samples.length ? `, first ${JSON.stringify(c.samples[0])}` : ''}`;

for (const engine of engines) {
  describe(`${engine}: the kept canvas is the full repaint`, () => {
    let srv;
    before(async () => { srv = await server(); });
    after(async () => { if (srv) await srv.close(); });

    test(`after start and while the clouds drift (seed ${seed})`, async (t) => {
      const bad = [];
      let b = null;
      try {
        for (const group of byRatio(sizesFor(engine))) {
          if (b && b.ratioFixed) {
            await b.close();
            b = null;
          }
          const narrowest = Math.min(...group.map((s) => s.width));
          // A mouse: a phone's size held sideways then shows the game's column, not
          // the note that asks to turn it and takes the taps (engines-follow tests it).
          b = b || await launch(engine, { width: narrowest, height: group[0].height, dpr: group[0].dpr, touch: false });
          const game = new EngineGame(b);
          for (const s of group) {
            await b.setViewport(s);
            await toMenu(game, srv.url);
            await game.frames(watched);
            const c = await b.evaluate(readCheck, { now: true });
            t.diagnostic(line(s, c));
            if (faults(c) || c.compared < watched / 10) bad.push(line(s, c));
            // Sharp, filling, on whole device pixels (WebKit's zoom is not in its pixel ratio).
            const placed = misplaced(await b.evaluate(readPlacement), s.dpr * (b.zoom || 1));
            if (placed.length) bad.push(`${s.name}: ${placed.join('; ')}`);
          }
        }
      } finally {
        if (b) await b.close();
      }
      assert.deepEqual(bad, []);
    });

    test('while a time run and a duel are played, every frame', async () => {
      const phone = { width: 412, height: 915, dpr: engine === 'webkit' ? 2 : 2.625 };
      const b = await launch(engine, phone);
      const game = new EngineGame(b);
      try {
        for (const mode of ['Time run', 'Duel']) {
          await toMenu(game, srv.url);
          await b.evaluate(installCheck, { every: 1, after: 3 });
          await game.tap('New Game');
          for (const label of ['Choice', 'Small multiplier', mode, 'Start']) await game.tap(label);
          // Right and wrong answers in turn (in the duel, the turned player's offers).
          for (let i = 0; i < 6; i++) {
            const q = await game.find(/^\d+ x \d+= \?$/, { last: true });
            const [x, y] = q.text.match(/\d+/g).map(Number);
            const offers = (await game.texts()).filter((t) => /^\d+$/.test(t) && t !== String(x * y));
            await game.tap(i % 2 && offers.length ? offers[offers.length - 1] : String(x * y), { last: true });
            await game.frames(20);
          }
          const c = await b.evaluate(readCheck, { now: true });
          const s = { name: mode, ...phone };
          assert.ok(c.compared > 100 && !faults(c), line(s, c));
        }
      } finally {
        await b.close();
      }
    });

    test('a phone turned to landscape and back in the middle of the menu', async () => {
      const phone = { width: 447, height: 915, dpr: engine === 'webkit' ? 2 : 2.625 };
      const b = await launch(engine, phone);
      const game = new EngineGame(b);
      try {
        await toMenu(game, srv.url);
        for (const size of [{ width: 915, height: 447 }, { width: 447, height: 915 }]) {
          await game.frames(20);
          await b.evaluate(clearCheck);
          await b.setViewport(size);
          await settled(b, phone.dpr * (b.zoom || 1));
          await game.frames(watched / 2);
          const c = await b.evaluate(readCheck, { now: true });
          const s = { name: 'turned', ...size, dpr: phone.dpr };
          assert.ok(c.compared > 0 && !faults(c), line(s, c));
          assert.deepEqual(misplaced(await b.evaluate(readPlacement), phone.dpr * (b.zoom || 1)), [], 'turned');
        }
      } finally {
        await b.close();
      }
    });
  });
}
