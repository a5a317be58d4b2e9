// One small driver over the three browser engines the game is tested in, so
// the same test runs in each:
//   const b = await launch('firefox', { width: 412, height: 915, dpr: 2.625 });
//   await b.goto(url); await b.evaluate(fn, arg); await b.waitForFunction(fn, arg);
//   await b.tap(x, y);  (CSS pixels of the viewport)
//   await b.reload(); await b.setViewport({ width, height }); await b.pageErrors(); await b.close();
// b.ratioFixed: the pixel ratio is the launch's (else setViewport takes dpr too).
// b.zoom (WebKit): the page zoom it was launched with; device pixels per CSS
// pixel are then dpr x zoom, though the page's devicePixelRatio says dpr.
// pageErrors() gives the page's console errors, uncaught errors and
// security-policy refusals. TT_ENGINES=firefox,webkit picks engines (all by default).
import * as chromium from './chromium.mjs';
import * as firefox from './firefox.mjs';
import * as webkit from './webkit.mjs';
import { scaled } from '../time.mjs';
import { waitExpression } from './common.mjs';
import { startPulse } from './pulse.mjs';

const drivers = { chromium, firefox, webkit };
export const allEngines = Object.keys(drivers);
export const engines = (process.env.TT_ENGINES || allEngines.join(',')).split(',').map((e) => e.trim()).filter(Boolean);
for (const e of engines) if (!drivers[e]) throw new Error(`TT_ENGINES: no engine "${e}" (${allEngines.join(', ')})`);

// What the drivers say when the page a script ran in was left or replaced.
const pageWentAway = (e) =>
  /context was destroyed|navigat|no such frame|unload|Cannot find context|discarded|Inspected target/i.test(String(e?.message ?? e));

// Engines that play sound get a private null sink for the session.
const wantsSink = new Set(['firefox', 'webkit']);

// speech: the engine may use the system's speech service (Chromium only with
// a switch), and plays into a sink of its own in every engine.
export async function launch(engine, { width, height, dpr = 1, touch = true, speech = false }) {
  const pulse = wantsSink.has(engine) || speech ? await startPulse() : null;
  let b;
  try {
    b = await drivers[engine].launch({ width, height, dpr, touch, speech, sound: pulse ? pulse.env : {} });
  } catch (e) {
    if (pulse) await pulse.stop();
    throw e;
  }
  const close = b.close;
  return Object.assign(b, {
    // What a recorder needs to listen to the sink (parec -d tt.monitor), if there is one.
    soundEnv: pulse ? pulse.env : null,
    // Resolves with fn(arg) once it is truthy, checked at each frame; a page
    // that opens anew meanwhile (a reload, the retry after a failed load) is
    // asked again until the time is up.
    waitForFunction: async (fn, arg, { timeout = 10000 } = {}) => {
      const end = Date.now() + scaled(timeout);
      for (;;) {
        try {
          return await b.run(waitExpression(fn, arg, Math.max(1, end - Date.now())));
        } catch (e) {
          if (!pageWentAway(e) || Date.now() >= end) throw e;
          await new Promise((r) => setTimeout(r, 50));
        }
      }
    },
    close: async () => {
      try {
        await close();
      } finally {
        if (pulse) await pulse.stop();
      }
    },
  });
}
