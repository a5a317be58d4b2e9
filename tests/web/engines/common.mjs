// What the three engine drivers share: a throw-away home for a browser's own
// files, a free loopback port, and the page-side script that waits for a
// condition frame by frame.
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

// What a run leaves when it ends without closing (a test stopped half-way):
// the servers it started are ended and its directories removed as node exits.
const left = { procs: new Set(), dirs: new Set() };
process.once('exit', () => {
  for (const p of left.procs) p.kill();
  for (const d of left.dirs) fs.rmSync(d, { recursive: true, force: true });
});

// A started process, ended at exit if still running.
export function track(proc) {
  left.procs.add(proc);
  proc.once('exit', () => left.procs.delete(proc));
  return proc;
}

// A fresh directory for a browser's home, profile, caches and sockets; the
// environment that points the browser there, so nothing lands in the user's home.
export function scratch(name) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), `tt-${name}-`));
  left.dirs.add(dir);
  const env = { HOME: dir, XDG_CONFIG_HOME: path.join(dir, 'config'), XDG_CACHE_HOME: path.join(dir, 'cache'),
    XDG_DATA_HOME: path.join(dir, 'data'), XDG_RUNTIME_DIR: dir };
  const remove = () => {
    fs.rmSync(dir, { recursive: true, force: true });
    left.dirs.delete(dir);
  };
  return { dir, env, remove };
}

export function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.once('error', reject);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

// fn(arg) called in the page as an expression (the page's own policy does not
// apply to what a driver evaluates, so nothing here needs eval).
export const expression = (fn, arg) => `(${fn})(${arg === undefined ? '' : JSON.stringify(arg)})`;

// Resolves once fn(arg) is truthy, checked at each frame; rejects after ms.
export function waitExpression(fn, arg, ms) {
  const poll = (f, a, limit) => new Promise((resolve, reject) => {
    const end = performance.now() + limit;
    const check = () => {
      let v;
      try {
        v = f(a);
      } catch (e) {
        reject(e);
        return;
      }
      if (v) resolve(v);
      else if (performance.now() > end) reject(new Error('timed out'));
      else requestAnimationFrame(check);
    };
    check();
  });
  return `(${poll})(${fn}, ${arg === undefined ? 'undefined' : JSON.stringify(arg)}, ${ms})`;
}

// Reports a page's security-policy refusals as console errors, so every
// driver's console listener sees them (in WebKit the engine logs them itself).
export function reportViolations() {
  document.addEventListener('securitypolicyviolation', (e) => {
    console.error(`CSP violation: ${e.violatedDirective} blocked ${e.blockedURI || 'inline'}`);
  });
}

// What a playwright or a puppeteer page answers alike (both drivers' pages
// have the same calls): errors collected, navigation, scripts and taps.
export function pageCalls(engine, page, touch) {
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  return {
    engine,
    pageErrors: async () => [...errors],
    goto: (url) => page.goto(url).then(() => {}),
    reload: () => page.reload().then(() => {}),
    url: () => page.url(),
    run: (expr) => page.evaluate(expr),
    evaluate: (fn, arg) => page.evaluate(expression(fn, arg)),
    tap: (x, y) => (touch ? page.touchscreen.tap(x, y) : page.mouse.click(x, y)),
  };
}
