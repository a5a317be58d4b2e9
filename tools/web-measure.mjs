// What the browser game costs on a phone (412 x 915 at 2.625, touch) in the
// system's headless Chromium, side by side with two floor pages measured in
// the same run: an idle page, and a page clearing a canvas of the game's size
// every frame (and, between them, a page running an empty animation loop: the
// cost of a frame loop that draws nothing), and two pages where only the
// compositor moves something every frame: a small square, and the main menu's
// clouds on a plain sky (what the clouds cost however a page draws them). Run by tools/web-measure.sh; RUNS (default 5) runs, SECS
// (default 4) seconds per CPU window; figures are median (min–max).
//
// 1. CPU of the renderer and GPU processes (% of one core) on the still lock
//    question and on the main menu, unthrottled and at 4x CPU throttling, with
//    the time the game's frame takes (logic and drawing) and the share of the
//    canvas repainted per frame.
// 2. Bytes over the wire (headers and bodies) on a first visit (empty cache,
//    until the main menu shows and the offline copy is set up) and a repeat visit.
// 3. First frame after navigation at 4x CPU, and at 4x CPU on a Fast 3G link.
// 4. Bytes and answers of a first visit in each engine (web-visits.mjs):
//    Chromium, Firefox ESR and WebKitGTK (TT_ENGINES picks them).
// PARTS (default cpu,bytes,first,engines) picks which of them are measured.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { open, server } from '../tests/web/browser.mjs';
import { serve } from '../tests/web/serve.mjs';
import { Game } from '../tests/web/game.mjs';
import { engineVisits } from './web-visits.mjs';

const runs = Number(process.env.RUNS || 5);
const secs = Number(process.env.SECS || 4);
const parts = new Set((process.env.PARTS || 'cpu,bytes,first,engines').split(','));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// DevTools' Fast 3G: 562.5 ms round trip, 1.44 Mbit/s down, 675 kbit/s up.
const fast3g = { offline: false, latency: 562.5, downloadThroughput: 1.6 * 1024 * 1024 / 8 * 0.9,
  uploadThroughput: 750 * 1024 / 8 * 0.9 };

// ---- processes of one browser, from /proc ----
const tck = 100; // USER_HZ on Linux
function procs() {
  const all = [];
  for (const d of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      // Chromium's children rewrite their command line as one string.
      const cmd = fs.readFileSync(`/proc/${d}/cmdline`, 'utf8').split(/[\0 ]/);
      all.push({ pid: Number(d), ppid: Number(f[1]), ticks: Number(f[11]) + Number(f[12]),
        type: (cmd.find((a) => a.startsWith('--type=')) || '--type=browser').slice(7), cmd });
    } catch {
      // gone meanwhile
    }
  }
  return all;
}

// CPU ticks of each renderer and GPU process of the browser using a profile.
function ticksOf(profile) {
  const all = procs();
  const root = all.find((p) => p.type === 'browser' && p.cmd.some((a) => a === `--user-data-dir=${profile}`));
  if (!root) throw new Error('browser process not found');
  const mine = new Set([root.pid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const p of all) if (!mine.has(p.pid) && mine.has(p.ppid)) { mine.add(p.pid); grew = true; }
  }
  const out = new Map(); // pid -> { kind, ticks }
  for (const p of all) {
    const kind = p.type === 'renderer' ? 'renderer' : p.type === 'gpu-process' ? 'gpu' : null;
    if (kind && mine.has(p.pid)) out.set(p.pid, { kind, ticks: p.ticks });
  }
  return out;
}

// Renderer and GPU CPU (% of one core) over secs seconds; with the game, also
// its frame time and the share of the canvas it repainted per frame.
async function window(b, withGame) {
  if (withGame) {
    // Wrapped once per page: a second wrapper would count each frame twice.
    await b.page.evaluate(() => {
      if (globalThis.ttMeasure) return;
      const M = globalThis.Module;
      const frame = M._tt_frame;
      globalThis.ttMeasure = { ms: 0, frames: 0 };
      M._tt_frame = () => {
        const t = performance.now();
        try {
          return frame();
        } finally {
          ttMeasure.ms += performance.now() - t;
          ttMeasure.frames++;
        }
      };
    });
  }
  const before = await b.page.evaluate(() => globalThis.ttWeb ? ttWeb.paintStats.pixels : 0);
  const t0 = ticksOf(b.profile), s0 = performance.now();
  if (withGame) await b.page.evaluate(() => { ttMeasure.ms = 0; ttMeasure.frames = 0; });
  await sleep(secs * 1000);
  const t1 = ticksOf(b.profile), s1 = performance.now();
  const pct = (k) => {
    let d = 0; // a process started during the window counts from its start
    for (const [pid, p] of t1) if (p.kind === k) d += p.ticks - (t0.get(pid)?.ticks ?? 0);
    return 100 * d / tck / ((s1 - s0) / 1000);
  };
  const out = { renderer: pct('renderer'), gpu: pct('gpu') };
  out.both = out.renderer + out.gpu;
  if (withGame) {
    const g = await b.page.evaluate((p0) => {
      const c = document.getElementById('game');
      return { ms: ttMeasure.ms / ttMeasure.frames, frames: ttMeasure.frames,
        share: (ttWeb.paintStats.pixels - p0) / (ttMeasure.frames * c.width * c.height) };
    }, before);
    Object.assign(out, { frameMs: g.ms, fps: g.frames / secs, repainted: 100 * g.share });
  }
  return out;
}
async function throttle(page, rate, network = null) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  if (network) {
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', network);
  }
  return cdp;
}

// ---- the floor pages ----
const floorDir = fs.mkdtempSync(path.join(os.tmpdir(), 'tt-floor-'));
// Served with the game's headers, so like the game they have no inline script or style.
const floorPage = (body, script = '') => '<!doctype html><meta name="viewport" content="width=device-width">' +
  `<link rel="stylesheet" href="floor.css"><body>${body}${script && `<script src="${script}"></script>`}</body>`;
fs.writeFileSync(path.join(floorDir, 'floor.css'), 'body { margin: 0; background: #000; overflow: hidden; }\n' +
  'canvas { position: absolute; left: 0; top: 0; width: 100vw; height: 100vh; }\n');
fs.writeFileSync(path.join(floorDir, 'idle.html'), floorPage(''));
fs.writeFileSync(path.join(floorDir, 'loop.html'), floorPage('', 'loop.js'));
fs.writeFileSync(path.join(floorDir, 'loop.js'), 'const tick = () => requestAnimationFrame(tick); tick();\n');
fs.writeFileSync(path.join(floorDir, 'clear.html'), floorPage('<canvas></canvas>', 'clear.js'));
fs.writeFileSync(path.join(floorDir, 'clear.js'), `const q = new URLSearchParams(location.search), c = document.querySelector('canvas');
c.width = Number(q.get('w')); c.height = Number(q.get('h'));
const ctx = c.getContext('2d', { alpha: false });
const tick = () => { ctx.fillStyle = '#000'; ctx.fillRect(0, 0, c.width, c.height); requestAnimationFrame(tick); };
requestAnimationFrame(tick);
`);
// What any page pays to move something every frame: the empty loop plus, moved
// by the compositor alone (no script, no canvas), one small square, or as
// many clouds as the main menu shows, of its size and speeds, on a plain sky.
fs.copyFileSync(new URL('../src/assets/images/cloud_0.svg', import.meta.url), path.join(floorDir, 'cloud.svg'));
fs.writeFileSync(path.join(floorDir, 'drift.html'), floorPage('', 'drift.js'));
fs.writeFileSync(path.join(floorDir, 'drift.js'), `const q = new URLSearchParams(location.search), r = devicePixelRatio;
const n = Number(q.get('n')), w = Number(q.get('w')) / r, h = Number(q.get('h')) / r, sky = innerHeight;
document.body.style.background = '#fff';
let seed = 7;
const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
for (let i = 0; i < n; i++) {
  const e = n === 1 ? document.createElement('div') : new Image();
  if (n === 1) e.style.background = '#888'; else e.src = 'cloud.svg';
  Object.assign(e.style, { position: 'absolute', left: '0', top: '0', width: w + 'px', height: h + 'px', opacity: '0.7' });
  document.body.appendChild(e);
  const y = random() * (sky - h), px = (1.5 + random() * 2.3) / r; // CSS pixels per frame, as the menu's
  const ms = (innerWidth + w) / px * 1000 / 60;
  e.animate([{ transform: \`translate(\${-w}px, \${y}px)\` }, { transform: \`translate(\${innerWidth}px, \${y}px)\` }],
    { duration: ms, iterations: Infinity, delay: -random() * ms });
}
const tick = () => requestAnimationFrame(tick);
tick();
`);

const log = [];
const srv = await server((r) => log.push(r));
const floorSrv = await serve(floorDir, '127.0.0.1', 0);
const floorUrl = `http://127.0.0.1:${floorSrv.address().port}/`;

const phone = () => open('phone');

async function gameWindows(rate) {
  const b = await phone();
  try {
    const game = new Game(b.page);
    game.recording = true; // no sprite read-outs: they would cost time in every frame
    await game.load(srv.url);
    await game.find('NO');
    const size = await b.page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height]);
    await throttle(b.page, rate);
    await b.page.evaluate(() => { ttWeb.probe.on = false; });
    await sleep(1000);
    const lock = await window(b, true);
    await b.page.evaluate(() => { ttWeb.probe.on = true; });
    await game.tap('NO');
    await game.find('New Game');
    await b.page.evaluate(() => { ttWeb.probe.on = false; });
    await sleep(1000);
    const menu = await window(b, true);
    return { lock, menu, size };
  } finally {
    await b.close();
  }
}

// The main menu's clouds on the phone (counted in the game's frames): how many,
// and their size in canvas pixels.
const clouds = { n: 13, w: 338, h: 169 };

async function floorWindows(rate, size) {
  const b = await phone();
  try {
    await throttle(b.page, rate);
    await b.page.goto(floorUrl + 'idle.html');
    await sleep(1000);
    const idle = await window(b, false);
    await b.page.goto(floorUrl + 'loop.html');
    await sleep(1000);
    const loop = await window(b, false);
    await b.page.goto(`${floorUrl}clear.html?w=${size[0]}&h=${size[1]}`);
    await sleep(1000);
    const clear = await window(b, false);
    await b.page.goto(`${floorUrl}drift.html?n=1&w=26&h=26`);
    await sleep(1000);
    const square = await window(b, false);
    await b.page.goto(`${floorUrl}drift.html?n=${clouds.n}&w=${clouds.w}&h=${clouds.h}`);
    await b.page.waitForFunction(() => [...document.images].every((i) => i.complete));
    await sleep(1000);
    const drift = await window(b, false);
    return { idle, loop, clear, square, drift };
  } finally {
    await b.close();
  }
}

async function visits() {
  const b = await phone();
  try {
    const game = new Game(b.page);
    log.length = 0;
    await game.load(srv.url);
    await game.find('NO');
    await b.page.evaluate(() => navigator.serviceWorker.ready);
    await game.tap('NO');
    await game.find('New Game');
    await b.page.waitForFunction(() => ttWeb.digestReady());
    await sleep(1000);
    const first = [...log];
    log.length = 0;
    await game.reload();
    await game.find('New Game');
    await sleep(1000);
    const repeat = [...log];
    const kib = (l) => l.reduce((s, r) => s + r.bytes, 0) / 1024;
    const paths = first.map((r) => r.path);
    return { first: kib(first), firstRequests: first.length, twice: paths.filter((p, i) => paths.indexOf(p) !== i).length,
      repeat: kib(repeat), repeatRequests: repeat.length };
  } finally {
    await b.close();
  }
}

async function firstFrame(network) {
  const b = await phone();
  try {
    await throttle(b.page, 4, network);
    await b.page.goto(srv.url, { timeout: 120000 });
    await b.page.waitForFunction(() => globalThis.ttWeb && (ttWeb.firstFrameMs !== null || ttWeb.failed), null,
      { timeout: 120000 });
    return await b.page.evaluate(() => {
      const wasm = performance.getEntriesByType('resource').find((e) => e.name.endsWith('/tt.wasm'));
      return { frame: ttWeb.firstFrameMs, wasm: wasm ? wasm.responseEnd : NaN };
    });
  } finally {
    await b.close();
  }
}

const results = [];
try {
  for (let i = 0; i < runs; i++) {
    const r = {};
    for (const rate of parts.has('cpu') ? [1, 4] : []) {
      const g = await gameWindows(rate);
      const f = await floorWindows(rate, g.size);
      r[rate] = { ...g, ...f };
    }
    if (parts.has('bytes')) r.visits = await visits();
    if (parts.has('first')) {
      r.cpu4 = await firstFrame(null);
      r.slow = await firstFrame(fast3g);
    }
    results.push(r);
    process.stderr.write(`web-measure: run ${i + 1} of ${runs} done\n`);
  }
} finally {
  await srv.close();
  await new Promise((r) => { floorSrv.close(r); floorSrv.closeAllConnections(); });
  fs.rmSync(floorDir, { recursive: true, force: true });
}

// ---- the report ----
function stat(values, digits = 1) {
  const v = values.filter((x) => Number.isFinite(x)).sort((a, b) => a - b);
  if (!v.length) return 'n/a';
  const mid = v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
  return `${mid.toFixed(digits)} (${v[0].toFixed(digits)}–${v[v.length - 1].toFixed(digits)})`;
}
const col = (s, w) => String(s).padEnd(w);
const size = parts.has('cpu') ? results[0][1].size.join(' x ') : 'of the device';
console.log(`Phone 412 x 915 at 2.625 (canvas ${size}), headless Chromium, no GPU; ` +
  `${runs} runs of ${secs} s windows; median (min–max)`);
for (const rate of parts.has('cpu') ? [1, 4] : []) {
  console.log(`\nCPU, % of one core, ${rate === 1 ? 'unthrottled' : '4x CPU throttling'}:`);
  console.log(`  ${col('page', 30)}${col('renderer', 20)}${col('GPU process', 20)}${col('renderer + GPU', 20)}` +
    `${col('frame ms (of 16.7)', 20)}canvas repainted %/frame`);
  for (const [name, key] of [['floor: idle page', 'idle'], ['floor: empty frame loop', 'loop'],
    ['floor: canvas cleared', 'clear'],
    ['floor: square, compositor', 'square'], ['floor: clouds, compositor', 'drift'],
    ['game: still lock question', 'lock'], ['game: main menu', 'menu']]) {
    const w = results.map((r) => r[rate][key]);
    const game = key === 'lock' || key === 'menu';
    console.log(`  ${col(name, 30)}${col(stat(w.map((x) => x.renderer)), 20)}${col(stat(w.map((x) => x.gpu)), 20)}` +
      `${col(stat(w.map((x) => x.both)), 20)}${col(game ? stat(w.map((x) => x.frameMs), 2) : '', 20)}` +
      `${game ? stat(w.map((x) => x.repainted), 2) : ''}`);
  }
  // Each run's page against the floors of the same run, so a busy machine weighs on both alike.
  const ratio = (key, floor) => stat(results.map((r) => r[rate][key].both / r[rate][floor].both), 2);
  console.log(`  renderer + GPU against the empty frame loop of the same run: still lock question ${ratio('lock', 'loop')}x, ` +
    `main menu ${ratio('menu', 'loop')}x; main menu against the cleared canvas ${ratio('menu', 'clear')}x`);
  console.log(`  against the empty frame loop, moved by the compositor with no script and no canvas: one small square ` +
    `${ratio('square', 'loop')}x, the menu's ${clouds.n} clouds on a plain sky ${ratio('drift', 'loop')}x`);
}
if (parts.has('cpu')) console.log('  (At 4x, Chromium\'s CPU throttling itself keeps the renderer busy: compare with the idle floor.)');
if (parts.has('bytes')) {
  const v = results.map((r) => r.visits);
  console.log('\nBytes over the wire (headers and bodies):');
  console.log(`  first visit:  ${stat(v.map((x) => x.first))} KiB in ${stat(v.map((x) => x.firstRequests), 0)} ` +
    `answers, fetched twice: ${stat(v.map((x) => x.twice), 0)}`);
  console.log(`  repeat visit: ${stat(v.map((x) => x.repeat))} KiB in ${stat(v.map((x) => x.repeatRequests), 0)} answers`);
}
if (parts.has('first')) {
  console.log('\nFirst frame after navigation, ms:');
  console.log(`  4x CPU:           ${stat(results.map((r) => r.cpu4.frame), 0)} (tt.wasm in at ${stat(results.map((r) => r.cpu4.wasm), 0)})`);
  console.log(`  4x CPU + Fast 3G: ${stat(results.map((r) => r.slow.frame), 0)} (tt.wasm in at ${stat(results.map((r) => r.slow.wasm), 0)})`);
}

const perEngine = parts.has('engines') ? await engineVisits(runs) : [];
if (perEngine.length) {
  console.log('\nFirst visit per engine, counted by the server (until the main menu, the offline copy and the digest):');
  console.log(`  ${col('engine', 24)}${col('KiB', 26)}${col('answers', 16)}files fetched more than once`);
  for (const { name, got } of perEngine) {
    const twice = [...new Set(got.flatMap((g) => g.twice))];
    console.log(`  ${col(name, 24)}${col(stat(got.map((g) => g.kib)), 26)}${col(stat(got.map((g) => g.answers), 0), 16)}` +
      `${twice.length ? twice.join(' ') : 'none'}`);
  }
  console.log('  (WebKitGTK automated runs in a session with no HTTP cache, as a private window: a file the page loaded\n' +
    '  itself cannot be read back for the offline copy there. "own profile" is MiniBrowser with its cache, not\n' +
    '  automated, counted up to the lock question, so without the digest.)');
}
