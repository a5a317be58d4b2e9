// The game in each browser engine (TT_ENGINES picks them; all three by
// default): its first frame, a quiz played by taps to its result, sound
// unlocked by the first tap, settings kept across a reload, the offline copy
// after a reload with the server stopped, each file fetched once on the first
// visit, and no error on the page; a script cut short shows the notice after
// the page tried once more.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { buildDir, server } from './browser.mjs';
import { serve } from './serve.mjs';
import { engines, launch } from './engines/index.mjs';
import { EngineGame } from './engines/game.mjs';
import { expectedCanvas, readPlacement } from './placement.mjs';

// A phone in portrait; WebKitGTK takes whole pixel ratios only.
const phone = (engine) => ({ width: 412, height: 915, dpr: engine === 'webkit' ? 2 : 2.625 });

async function question(game) {
  const q = await game.find(/^\d+ x \d+= /);
  const [, a, b] = q.text.match(/^(\d+) x (\d+)= /);
  return Number(a) * Number(b);
}

// The first visit fetched each file once. WebKitGTK's automation session has
// no HTTP cache (as a private window), so what the page loaded as a script or
// font is fetched again for the offline copy there; tt.wasm, the largest,
// and the digest still come once.
function firstVisit(engine, paths) {
  const twice = [...new Set(paths.filter((p, i) => paths.indexOf(p) !== i))];
  if (engine !== 'webkit') assert.deepEqual(twice, [], 'fetched more than once');
  else assert.deepEqual(twice.filter((p) => p === '/tt.wasm' || p.startsWith('/digest/') || p === '/sw.js'), []);
  assert.ok(paths.includes('/tt.wasm') && paths.includes('/digest/argon2.js'), JSON.stringify(paths));
}

// The build with render.js cut in half (as a connection cut short or a file
// still being copied leaves it), served at an address of its own.
let broken;
before(async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tt-broken-'));
  fs.cpSync(buildDir, dir, { recursive: true });
  const file = path.join(dir, 'render.js');
  const whole = fs.readFileSync(file);
  fs.writeFileSync(file, whole.subarray(0, whole.length >> 1));
  for (const c of ['.br', '.gz']) fs.rmSync(file + c, { force: true });
  const s = await serve(dir, '127.0.0.1', 0);
  broken = { url: `http://127.0.0.1:${s.address().port}/`, close: () => { s.close(); s.closeAllConnections(); fs.rmSync(dir, { recursive: true, force: true }); } };
});
after(() => broken?.close());
// The notice's text in every language, as the build wrote it.
const loadTexts = [...fs.readFileSync(path.join(buildDir, 'notice.js'), 'utf8').matchAll(/"340": "([^"]*)"/g)].map((m) => m[1]);

for (const engine of engines) {
  describe(engine, () => {
    let srv, b, game;
    const log = [];
    before(async () => {
      srv = await server((r) => log.push(r.path));
      b = await launch(engine, phone(engine));
      game = new EngineGame(b);
    });
    after(async () => {
      if (b) await b.close();
      if (srv) await srv.close();
    });

    test('first frame at the device size; the first tap unlocks the sound', async () => {
      await game.load(srv.url);
      const f = await game.frame();
      // (WebKit reaches the phone's width by a page zoom, which its pixel ratio leaves out.)
      const { view } = await b.evaluate(readPlacement);
      const want = expectedCanvas({ width: view[0], height: view[1] }, phone(engine).dpr * (b.zoom || 1));
      assert.deepEqual([f.canvasWidth, f.canvasHeight], want);
      await game.find('NO');
      assert.equal(await b.evaluate(() => ttWeb.audioState()), 'none', 'no sound before a tap');
      await game.tap('NO');
      await game.find('New Game');
      await b.waitForFunction(() => ttWeb.audioState() === 'running');
    });

    test('a quiz played by taps to its result', async () => {
      await game.tap('New Game');
      for (const label of ['Choice', 'Small multiplier', 'Quiz', 'Start']) await game.tap(label);
      for (let i = 0; i < 10; i++) {
        await game.find(`${i + 1}/10`);
        const product = await question(game);
        const offers = (await game.texts()).slice(-3);
        const pick = i === 4 ? offers.find((t) => Number(t) !== product) : String(product);
        await game.tap(pick, { last: true });
      }
      await game.find('Continue');
      const results = await game.texts();
      assert.equal(results.filter((t) => t === 'Correct').length, 9, JSON.stringify(results));
      assert.equal(results.filter((t) => t === 'Wrong').length, 1, JSON.stringify(results));
      await game.tap('Continue');
      await game.find('Game Style');
      await game.tap('Back');
      await game.find('New Game');
    });

    test('a reload keeps the settings; with the server stopped, the offline copy opens', async () => {
      await game.tap('Settings');
      await game.tap('Language: English');
      await game.tap('Zpět');
      await game.find('Nová hra');
      await game.storedMatch(/Language=1/);
      await b.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      await b.waitForFunction(() => ttWeb.digestReady());
      firstVisit(engine, log);

      await game.reload();
      await game.find('Nová hra'); // no lock question: it was declined, and the language stayed
      // Reloaded only once the digest is in: a reload cuts what the page still
      // loads, which Firefox reports on the page as a failed load.
      await b.waitForFunction(() => ttWeb.digestReady());
      await srv.close();
      srv = null;
      await game.reload();
      await game.find('Nová hra');
      assert.ok(!(await game.texts()).includes('NE'));
      assert.equal(await b.evaluate(() => navigator.serviceWorker.controller !== null), true);
    });

    test('no error on the page', async () => {
      assert.deepEqual(await b.pageErrors(), []);
    });

    test('a script cut short: after one more try the page says the game could not be loaded', async () => {
      await b.goto(broken.url);
      await b.waitForFunction(() => location.search.includes('tt-retry=1') && document.querySelector('.notice'));
      const shown = await b.evaluate(() => document.querySelector('.notice').textContent);
      assert.ok(loadTexts.includes(shown), shown);
    });
  });
}
