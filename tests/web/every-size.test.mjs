// At every phone, tablet and window size of sizes.mjs and at a seeded sweep of
// further ones, from the first frame through the clouds drifting over the main
// menu, the canvas keeps exactly what a full repaint of each frame draws and
// is never cleared but for a real change of its size; and the same while a
// game is played through a rotation and the browser's bars coming and going.
// TT_SEED=<seed> replays a sweep; TT_PAGES=<n> sets how many pages start the
// game at once (6).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { devices as emulated, launch, server } from './browser.mjs';
import { Game } from './game.mjs';
import { clearCheck, installCheck, readCheck } from './invariant.mjs';
import { misplaced, readPlacement, settled } from './placement.mjs';
import { devices, seedFromEnv, sweep } from './sizes.mjs';
import { scaled } from './time.mjs';

const seed = seedFromEnv();
const sweepSizes = 200;
const pages = Number(process.env.TT_PAGES) || 6;
const phone = emulated.phone;
console.log(`every-size: sweep seed ${seed} (replay with TT_SEED=${seed})`);

let srv, browser;
before(async () => {
  srv = await server();
  browser = await launch();
});
after(async () => {
  if (browser) await browser.close();
  if (srv) await srv.close();
});

// A page in a fresh context of the shared browser that takes the size it is
// given, with the check installed before the page's scripts, so it sees
// every frame from the first. With a mouse instead of a touch screen, a
// phone's size held sideways shows the game's column, not the note that asks
// to turn the phone (which takes the taps); the canvas is the same.
async function sizedPage({ touch = true } = {}) {
  const context = await browser.newContext({ ...phone, hasTouch: touch });
  const page = await context.newPage();
  await page.addInitScript(installCheck, { every: 5, after: 3 });
  const cdp = await context.newCDPSession(page);
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  return {
    page, errors, game: new Game(page, { mouse: !touch }), close: () => context.close(),
    size: (d) => cdp.send('Emulation.setDeviceMetricsOverride',
      { width: d.width, height: d.height, deviceScaleFactor: d.dpr, mobile: true }),
  };
}

// Past the start: the main menu, the lock question declined where it is asked.
// (Several games start at once: the wait is longer than game.mjs's.)
async function toMenu(game) {
  await game.page.waitForFunction(() => ttWeb.probe.texts.some((t) => t.text === 'NO' || t.text === 'New Game'),
    null, { timeout: scaled(30000) });
  if ((await game.texts()).includes('NO')) await game.tap('NO');
  await game.find('New Game');
}

// What breaks the rule in a check's counts, as sentences (none: it holds):
// at start the canvas is sized once (width and height), and once per change after.
function broken(r, { start }) {
  const out = [];
  if (r.differing) out.push(`${r.differing} of ${r.compared} compared frames differ from a full repaint, first ${JSON.stringify(r.samples[0])}`);
  if (r.idleResets) out.push(`${r.idleResets} canvas resets to the size it had`);
  if (r.fractional) out.push(`${r.fractional} frames asked for a canvas of ${r.lastFrame} pixels`);
  if (r.sizeChanges > 2) out.push(`${r.sizeChanges} size changes${start ? ' at start' : ''}`);
  if (r.lastFrame && (r.size[0] !== r.lastFrame[0] || r.size[1] !== r.lastFrame[1])) {
    out.push(`canvas ${r.size} for frames of ${r.lastFrame}`);
  }
  return out;
}

// Starts the game at a size, lets the clouds drift over the menu, and reads
// the check; returns what broke the rule (empty when it held).
async function tryAt(p, d, url) {
  await p.size(d);
  await p.game.load(url);
  // (Chromium keeps the pixel ratio in single precision.)
  const seen = await p.page.evaluate(() => [innerWidth, innerHeight, devicePixelRatio]);
  if (seen[0] !== d.width || seen[1] !== d.height || Math.abs(seen[2] - d.dpr) > 1e-6) return [`the page saw ${seen}`];
  await toMenu(p.game);
  await p.game.frames(30);
  const r = await p.page.evaluate(readCheck);
  const out = broken(r, { start: true });
  out.push(...misplaced(await p.page.evaluate(readPlacement), d.dpr));
  if (r.compared < 10) out.push(`only ${r.compared} frames compared`);
  if (p.errors.length) out.push(`page errors: ${p.errors.splice(0).join('; ')}`);
  return out;
}

// Every size once, on a few pages at a time; the sizes where the rule broke.
async function everySize(sizes) {
  const queue = [...sizes];
  const failed = [];
  const worker = async () => {
    const p = await sizedPage({ touch: false });
    try {
      for (let d = queue.shift(); d; d = queue.shift()) {
        const why = await tryAt(p, d, srv.url).catch((e) => [String(e.message).split('\n')[0]]);
        if (why.length) failed.push(`${d.name} ${d.width}x${d.height}@${d.dpr}: ${why.join('; ')}`);
      }
    } finally {
      await p.close();
    }
  };
  await Promise.all(Array.from({ length: Math.min(pages, sizes.length) }, worker));
  return failed;
}

test(`${devices.length} phone, tablet and window sizes: the kept canvas is each frame's full repaint`, async () => {
  const started = Date.now();
  const failed = await everySize(devices);
  console.log(`every-size: ${devices.length} device sizes in ${((Date.now() - started) / 1000).toFixed(1)} s`);
  assert.deepEqual(failed, []);
});

test(`${sweepSizes} sizes drawn from seed ${seed}: the kept canvas is each frame's full repaint`, async () => {
  const started = Date.now();
  const failed = await everySize(sweep(seed, sweepSizes));
  console.log(`every-size: ${sweepSizes} drawn sizes in ${((Date.now() - started) / 1000).toFixed(1)} s`);
  assert.deepEqual(failed, [], `seed ${seed}`);
});

test('a game played through a rotation and the browser bars coming and going', async () => {
  const p = await sizedPage();
  try {
    const named = (name) => devices.find((d) => d.name === name);
    const bars = named('iPhone SE (2nd/3rd gen), Safari with bars');
    const full = named('iPhone SE (2nd/3rd gen)');
    const turned = named('iPhone SE (2nd/3rd gen), landscape, Safari with bars');
    await p.size(bars);
    await p.game.load(srv.url);
    await toMenu(p.game);
    await p.game.tap('New Game');
    for (const label of ['Choice', 'Small multiplier', 'Endless game', 'Start']) await p.game.tap(label);
    let r = await p.page.evaluate(readCheck);
    assert.deepEqual(broken(r, { start: true }), []);

    // Each change of the window in the middle of the game, then a right
    // answer (none while the phone is sideways: its note takes the taps).
    for (const d of [turned, bars, full, bars]) {
      await p.page.evaluate(clearCheck);
      await p.size(d);
      await settled(p.page, d.dpr);
      const q = await p.game.find(/^\d+ x \d+= \?$/);
      const [a, b] = q.text.match(/\d+/g).map(Number);
      const note = await p.page.evaluate(() => document.querySelector('.upright')?.textContent ?? null);
      assert.equal(note !== null, d === turned, `the note to turn the phone at ${d.name}`);
      await p.game.tap(String(a * b), { last: true });
      await p.game.frames(20);
      r = await p.page.evaluate(readCheck);
      assert.deepEqual(broken(r, { start: false }), [], `after the change to ${d.name}`);
      assert.deepEqual(misplaced(await p.page.evaluate(readPlacement), d.dpr), [], `after the change to ${d.name}`);
      assert.ok(r.compared >= 5, `compared ${r.compared}`);
    }
    assert.equal((await p.game.texts())[1], '3', 'three right answers, none while sideways');
    assert.deepEqual(p.errors, []);
  } finally {
    await p.close();
  }
});
