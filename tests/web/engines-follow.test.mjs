// In each browser engine, the picture follows the screen while a game is
// played: a phone or tablet opened sideways and turned upright, the browser's
// bars hiding (only the height changes), a desktop window dragged, zoomed
// windows. After every change the canvas is sharp, fills the screen (a centred
// column in a wider one) and stands on whole device pixels; the kept canvas
// is each frame's full repaint and is cleared only for a real change of size;
// the game goes on where it was. A phone held sideways asks to be turned
// upright and keeps its taps from the game until it is.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { server } from './browser.mjs';
import { engines, launch } from './engines/index.mjs';
import { EngineGame } from './engines/game.mjs';
import { clearCheck, installCheck, readCheck } from './invariant.mjs';
import { misplaced, readPlacement, settled as settle } from './placement.mjs';

// Each case: the pixel ratio, touch or mouse, and the CSS viewports in turn
// (the game loads at the first). A step with dpr changes the ratio in the
// running browser (a zoom; where the engine can). WebKitGTK here takes whole
// ratios only: `webkit` gives its ratio, or false to leave the case out.
const cases = [
  { name: 'a phone opened sideways, then turned upright', dpr: 2.75, webkit: 2, touch: true,
    steps: [{ width: 786, height: 393 }, { width: 393, height: 786 }] },
  { name: 'a tablet opened sideways, then turned upright and back', dpr: 2, touch: true,
    steps: [{ width: 1180, height: 820 }, { width: 820, height: 1180 }, { width: 1180, height: 820 }] },
  { name: "the browser's bars hiding and showing again", dpr: 2.8125, webkit: 2, touch: true,
    steps: [{ width: 384, height: 760 }, { width: 384, height: 832 }, { width: 384, height: 760 }] },
  { name: 'a desktop window dragged from wide to tall and back', dpr: 1, touch: false,
    steps: [{ width: 1000, height: 700 }, { width: 700, height: 1000 }, { width: 1000, height: 700 }] },
  { name: 'a letterboxed desktop window at 125 %', dpr: 1.25, webkit: false, touch: false, steps: [{ width: 1024, height: 506 }] },
  { name: 'a letterboxed desktop window at 110 %', dpr: 1.1, webkit: false, touch: false, steps: [{ width: 1745, height: 881 }] },
  { name: 'a letterboxed desktop window at 200 %', dpr: 2, touch: false, steps: [{ width: 962, height: 601 }] },
  { name: 'a desktop window zoomed in while it runs', dpr: 1, touch: false, only: ['firefox'],
    steps: [{ width: 1000, height: 700 }, { width: 667, height: 467, dpr: 1.5 }, { width: 1000, height: 700, dpr: 1 }] },
];

const ratioOf = (engine, c) => (engine === 'webkit' ? c.webkit ?? c.dpr : c.dpr);
const runsIn = (engine, c) => (!c.only || c.only.includes(engine)) && ratioOf(engine, c) !== false &&
  (engine !== 'webkit' || Number.isInteger(ratioOf(engine, c)));

// The screen's device pixels per CSS pixel: WebKit's page zoom is not in its devicePixelRatio.
const truth = (b, dpr) => dpr * (b.zoom || 1);

// A touch screen held so that the game's column is narrower than the
// narrowest phone it is laid out for: the note to turn it shows.
const heldSideways = (c, s) => c.touch && s.width > s.height && s.height ** 2 / s.width < 320;

// Settled after a change, and a few frames drawn at the new size.
async function settled(game, b, dpr) {
  await settle(b, truth(b, dpr));
  await game.frames(10);
}

// Past the lock question to an endless game in the Choice style.
async function play(game) {
  const first = await game.b.waitForFunction(() => ttWeb.probe.texts.find((t) => t.text === 'NO' || t.text === 'New Game'));
  if (first.text === 'NO') await game.tap('NO');
  await game.tap('New Game');
  for (const label of ['Choice', 'Small multiplier', 'Endless game', 'Start']) await game.tap(label);
}

const questionText = async (game) => (await game.find(/^\d+ x \d+= \?$/)).text;
// The note hides the game: taps go to the page's centre only while it is away.
async function answer(game) {
  const q = await questionText(game);
  const [a, b] = q.match(/\d+/g).map(Number);
  await game.tap(String(a * b), { last: true });
}

const counts = (c) => `${c.differing} of ${c.compared} compared frames differ, ${c.idleResets} needless clears, ` +
  `${c.sizeChanges} size changes${c.samples.length ? `, first ${JSON.stringify(c.samples[0])}` : ''}`;

for (const engine of engines) {
  describe(`${engine}: the picture follows the screen`, () => {
    let srv;
    before(async () => { srv = await server(); });
    after(async () => { if (srv) await srv.close(); });

    for (const c of cases.filter((k) => runsIn(engine, k))) {
      test(c.name, async (t) => {
        const dpr = ratioOf(engine, c);
        const narrow = c.steps.reduce((a, s) => (s.width < a.width ? s : a));
        const b = await launch(engine, { ...narrow, dpr, touch: c.touch });
        const game = new EngineGame(b);
        try {
          await b.setViewport(c.steps[0]);
          await game.load(srv.url);
          await b.evaluate(installCheck, { every: 5, after: 3 });
          const touch = await b.evaluate(() => navigator.maxTouchPoints > 0);
          // A phone held sideways first shows the note; the game starts once it is upright.
          let ratio = dpr, points = null, q = null;
          for (const [i, step] of c.steps.entries()) {
            if (i > 0) {
              await b.evaluate(clearCheck);
              if (step.dpr) ratio = step.dpr;
              await b.setViewport({ ...step, dpr: ratio });
            }
            await settled(game, b, ratio);
            const p = await b.evaluate(readPlacement);
            const where = `${step.width} x ${step.height} at ${truth(b, ratio)}`;
            t.diagnostic(`${where}: canvas ${p.canvas}, box ${p.box.map((v) => v.toFixed(2))}, note ${p.note}`);
            assert.deepEqual(misplaced(p, truth(b, ratio)), [], where);
            const sideways = touch && heldSideways(c, step);
            assert.equal(p.note !== null, sideways, `${where}: the note to turn the phone`);
            if (sideways) {
              assert.match(p.note, /Turn/);
              continue;
            }
            if (points === null) {
              await play(game);
              q = await questionText(game);
              points = (await game.texts())[1];
            }
            // The game goes on where it was: the same question and points.
            assert.equal(await questionText(game), q, `${where}: the question`);
            assert.equal((await game.texts())[1], points, `${where}: the points`);
            await answer(game);
            await game.frames(20);
            q = await questionText(game);
            points = (await game.texts())[1];
            const r = await b.evaluate(readCheck, { now: true });
            t.diagnostic(`${where}: ${counts(r)}`);
            assert.ok(r.compared >= 5 && !r.differing && !r.idleResets && r.sizeChanges <= 2, `${where}: ${counts(r)}`);
          }
          assert.equal(points, String(c.steps.filter((s) => !(touch && heldSideways(c, s))).length),
            'a right answer after every step');
          assert.deepEqual(await b.pageErrors(), []);
        } finally {
          await b.close();
        }
      });
    }

    test('a phone held sideways asks to be turned, and keeps taps from the game meanwhile', async () => {
      const b = await launch(engine, { width: 390, height: 844, dpr: 3, touch: true });
      const game = new EngineGame(b);
      try {
        await game.load(srv.url);
        const first = await b.waitForFunction(() => ttWeb.probe.texts.find((t) => t.text === 'NO' || t.text === 'New Game'));
        if (first.text === 'NO') await game.tap('NO');
        const menu = await game.find('New Game');
        const touch = await b.evaluate(() => navigator.maxTouchPoints > 0);
        await b.setViewport({ width: 844, height: 390 });
        await settled(game, b, 3);
        const p = await b.evaluate(readPlacement);
        if (!touch) {
          // No touch screen (WebKitGTK here): a desktop window keeps the column.
          assert.equal(p.note, null);
          return;
        }
        assert.match(p.note || '', /^Turn your phone upright to play\.$/);
        // A tap where New Game stands lands on the note, not on the game.
        const [x, y] = await game.toPage(menu.x + menu.w / 2, menu.y + menu.h / 2);
        await b.tap(x, y);
        await game.frames(10);
        assert.ok((await game.texts()).includes('New Game'), 'still the main menu');
        await b.setViewport({ width: 390, height: 844 });
        await settled(game, b, 3);
        assert.equal((await b.evaluate(readPlacement)).note, null, 'the note goes once the phone is upright');
        await game.tap('New Game');
        await game.find('Choice');
        assert.deepEqual(await b.pageErrors(), []);
      } finally {
        await b.close();
      }
    });
  });
}
