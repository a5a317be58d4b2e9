// WebKitGTK's MiniBrowser in automation mode, driven by WebKitWebDriver
// (Debian webkit2gtk-driver) over classic WebDriver on 127.0.0.1, in its own
// Xvfb. GDK_SCALE gives the pixel ratio (whole numbers only); the window
// cannot be narrower than about 447 px, so a narrower viewport is reached by
// zooming the page with GDK_DPI_SCALE (pointer actions then take window
// pixels). Its pointer actions arrive as mouse events. Console messages come from MiniBrowser's standard output.
import { spawn } from 'node:child_process';
import { expression, freePort, scratch, track } from './common.mjs';

export const miniBrowser = process.env.TT_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const narrowest = 448;

// An X server on a display it picks itself (-displayfd), so parallel runs never collide.
function xvfb() {
  const proc = track(spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '2600x2600x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] }));
  return new Promise((resolve, reject) => {
    let out = '';
    proc.once('exit', (c) => reject(new Error(`Xvfb exited (${c})`)));
    proc.stdio[3].on('data', (d) => {
      out += d;
      if (out.includes('\n')) resolve({ display: `:${out.trim()}`, proc });
    });
  });
}

// Put into a page once it has loaded; its findings wait in ttErrors.
function hookErrors() {
  if (globalThis.ttErrors) return;
  const found = globalThis.ttErrors = [];
  addEventListener('error', (e) => found.push(`uncaught: ${e.message}`));
  addEventListener('unhandledrejection', (e) => found.push(`unhandled rejection: ${e.reason?.message ?? e.reason}`));
  const error = console.error;
  console.error = (...a) => {
    found.push(a.map(String).join(' '));
    error.apply(console, a);
  };
  if (globalThis.ReportingObserver) {
    new ReportingObserver((reports) => {
      for (const r of reports) found.push(`CSP violation: ${r.body.effectiveDirective} blocked ${r.body.blockedURL}`);
    }, { types: ['csp-violation'], buffered: true }).observe();
  }
}

async function stop(proc) {
  if (proc.exitCode !== null || proc.signalCode !== null) return;
  const gone = new Promise((r) => proc.once('exit', r));
  proc.kill();
  await gone;
}

export async function launch({ width, height, dpr = 1, sound = {} }) {
  const scale = Math.round(dpr);
  if (scale !== dpr || scale < 1) throw new Error(`WebKitGTK here takes whole pixel ratios, not ${dpr}`);
  // A zoom only a little over 1 is not applied (448 / 440 was not), so at least 1.25.
  const zoom = width < narrowest ? Math.max(narrowest / width, 1.25) : 1;
  const home = scratch('webkit');
  const x = await xvfb();
  const port = await freePort();
  const env = { ...process.env, ...home.env, ...sound, DISPLAY: x.display, GDK_BACKEND: 'x11',
    GDK_SCALE: String(scale), GDK_DPI_SCALE: String(zoom), WEBKIT_DISABLE_COMPOSITING_MODE: '1' };
  delete env.WAYLAND_DISPLAY;
  const driver = track(spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'],
    { env, stdio: ['ignore', 'pipe', 'pipe'] }));
  driver.stdout.on('data', () => {});
  driver.stderr.on('data', () => {});
  const base = `http://127.0.0.1:${port}`;
  let session = null;
  const call = async (method, route, body) => {
    const r = await fetch(`${base}${session ? `/session/${session}` : ''}${route}`, {
      method, headers: { 'content-type': 'application/json; charset=utf-8' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const v = (await r.json()).value;
    if (!r.ok) throw new Error(`WebDriver ${method} ${route}: ${v?.error}: ${v?.message}`);
    return v;
  };
  const cleanup = async () => {
    await stop(driver);
    await stop(x.proc);
    home.remove();
  };
  try {
    for (let i = 0; ; i++) {
      try {
        await call('GET', '/status');
        break;
      } catch (e) {
        if (i > 200 || driver.exitCode !== null) throw e;
        await new Promise((r) => setTimeout(r, 25));
      }
    }
    session = (await call('POST', '/session', { capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': {
      binary: miniBrowser, args: ['--automation'] } } } })).sessionId;
  } catch (e) {
    await cleanup();
    throw e;
  }

  // Any JSON value, or a thrown error's text, back from the page.
  const run = async (expr) => {
    const r = await call('POST', '/execute/async', { args: [], script: `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => ${expr}).then((v) => done({ v: v === undefined ? null : v }),
        (e) => done({ e: e && e.message ? e.message + '\\n' + e.stack : String(e) }));` });
    if (r && r.e) throw new Error(r.e);
    return r ? r.v : null;
  };
  // The window's outer size that gives the viewport asked for: the difference
  // the page sees is put right (a few tries: the bars' height is not known;
  // at a zoom a window pixel is less than a CSS pixel, so a try that would not
  // move the window moves it by one).
  const step = (d) => (d === 0 ? 0 : Math.sign(d) * Math.max(1, Math.round(Math.abs(d) * zoom)));
  const setViewport = async ({ width: w, height: h }) => {
    for (let i = 0; i < 6; i++) {
      const inner = await run('[innerWidth, innerHeight]');
      if (inner[0] === w && inner[1] === h) return;
      const rect = await call('GET', '/window/rect');
      await call('POST', '/window/rect', { width: rect.width + step(w - inner[0]), height: rect.height + step(h - inner[1]) });
    }
    // At a zoom some sizes fall between two window pixels: the nearest is taken.
    const inner = await run('[innerWidth, innerHeight]');
    const off = Math.max(Math.abs(inner[0] - w), Math.abs(inner[1] - h));
    if (off > (zoom === 1 ? 0 : 1)) throw new Error(`WebKit shows ${inner.join(' x ')}, not ${w} x ${h}`);
  };
  let applied = 1;
  const errors = [];
  const hook = () => run(expression(hookErrors));
  const drain = async () => {
    try {
      errors.push(...await run('globalThis.ttErrors ? ttErrors.splice(0) : []'));
    } catch {
      // no page to ask
    }
  };
  try {
    await call('POST', '/timeouts', { script: 60000 });
    await call('POST', '/window/rect', { width: Math.round(width * zoom), height: Math.round(height * zoom) + 40 });
    await setViewport({ width, height });
    // The zoom WebKit applies (it passes over one as small as 448 / 447): the
    // window's width in window pixels over the CSS viewport's, which the window
    // fills from side to side.
    applied = (await call('GET', '/window/rect')).width / await run('visualViewport.width');
  } catch (e) {
    await call('DELETE', '').catch(() => {});
    await cleanup();
    throw e;
  }
  return {
    engine: 'webkit',
    pageErrors: async () => {
      await drain();
      return [...errors];
    },
    goto: async (url) => {
      await drain();
      await call('POST', '/url', { url });
      await hook();
    },
    reload: async () => {
      await drain();
      await call('POST', '/refresh', {});
      await hook();
    },
    url: () => call('GET', '/url'),
    run,
    evaluate: (fn, arg) => run(expression(fn, arg)),
    tap: (cx, cy) => call('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
      actions: [{ type: 'pointerMove', x: Math.round(cx * applied), y: Math.round(cy * applied), origin: 'viewport', duration: 0 },
        { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }] }).then(() => {}),
    ratioFixed: true, // GDK_SCALE, read at launch
    zoom: applied, // the page zoom a narrow viewport is reached by (window pixels per CSS pixel, over GDK_SCALE)
    setViewport,
    close: async () => {
      try {
        await call('DELETE', '');
      } finally {
        session = null;
        await cleanup();
      }
    },
  };
}
