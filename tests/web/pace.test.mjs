// The game's frames follow the clock, not the display: 60 a second on a
// display that calls back faster, one a call where it calls back slower (a
// late frame runs at once). The page's animation callbacks are driven here
// by a clock of the test's own, so no second of real time is measured.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { open, server } from './browser.mjs';
import { scaled } from './time.mjs';

let srv;
before(async () => { srv = await server(); });
after(async () => { if (srv) await srv.close(); });

// Before the page's scripts: requestAnimationFrame answers only when the test
// steps the clock, each step calling back once at the clock's time.
function ownClock() {
  const waiting = [];
  globalThis.requestAnimationFrame = (cb) => waiting.push(cb);
  globalThis.ttClock = {
    now: 1000,
    step(ms, n) {
      for (let i = 0; i < n; i++) {
        this.now += ms;
        for (const cb of waiting.splice(0)) cb(this.now);
      }
      return ttWeb.frames;
    },
  };
}

test('60 frames a second on a 120 Hz display, every callback on a 30 Hz one', async () => {
  const b = await open('phone');
  try {
    await b.page.addInitScript(ownClock);
    await b.page.goto(srv.url);
    // Stepped at 60 Hz until the game draws its first frame.
    const end = Date.now() + scaled(20000);
    while (!(await b.page.evaluate(() => globalThis.ttWeb && (ttClock.step(1000 / 60, 1) > 0 || ttWeb.failed)))) {
      assert.ok(Date.now() < end, 'the game drew no frame');
      await new Promise((r) => setTimeout(r, 20));
    }
    assert.equal(await b.page.evaluate(() => ttWeb.failed), null);
    const frames = (hz, seconds) => b.page.evaluate(([ms, n]) => {
      const from = ttWeb.frames;
      return ttClock.step(ms, n) - from;
    }, [1000 / hz, hz * seconds]);
    await frames(60, 1); // settled into the beat
    const cases = [[120, 120], [60, 120], [30, 60], [144, 120]]; // display Hz, game frames in 2 s
    for (const [hz, expected] of cases) {
      const n = await frames(hz, 2);
      assert.ok(Math.abs(n - expected) <= 1, `${hz} Hz: ${n} frames in 2 s, not ${expected}`);
    }
  } finally {
    await b.close();
  }
});
