// What a first visit downloads in each browser engine (make web-measure):
// answers and bytes (headers and bodies) the server sent from an empty
// profile until the main menu shows, the offline copy is set up and the
// digest is in, counted by the server itself (serve.mjs's log), so every
// engine is counted alike. WebKitGTK is driven in an automation session,
// which keeps no HTTP cache; it is also counted once in a browsing profile
// of its own (MiniBrowser started on the page, not automated: up to the lock
// question and the offline copy, without the digest a tap would bring).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import { engines, launch } from '../tests/web/engines/index.mjs';
import { EngineGame } from '../tests/web/engines/game.mjs';
import { scratch, track } from '../tests/web/engines/common.mjs';
import { miniBrowser } from '../tests/web/engines/webkit.mjs';
import { server } from '../tests/web/browser.mjs';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function summary(log) {
  const paths = log.map((r) => r.path);
  const twice = [...new Set(paths.filter((p, i) => paths.indexOf(p) !== i))];
  return { kib: log.reduce((s, r) => s + r.bytes, 0) / 1024, answers: log.length, twice };
}

async function automated(engine) {
  const log = [];
  const srv = await server((r) => log.push(r));
  const b = await launch(engine, { width: 412, height: 915, dpr: engine === 'webkit' ? 2 : 2.625 });
  try {
    const game = new EngineGame(b);
    await game.load(srv.url);
    await game.find('NO');
    await b.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await game.tap('NO');
    await game.find('New Game');
    await b.waitForFunction(() => ttWeb.digestReady());
    await sleep(1000); // anything late still counts
    return summary(log);
  } finally {
    await b.close();
    await srv.close();
  }
}

// MiniBrowser on the page with a profile of its own under Xvfb; done once the
// worker's script came and nothing more for two seconds.
async function webkitProfile() {
  const log = [];
  const srv = await server((r) => log.push(r));
  const home = scratch('webkit-profile');
  const x = track(spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1200x1200x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] }));
  const display = await new Promise((r) => x.stdio[3].on('data', (d) => r(`:${String(d).trim()}`)));
  const mb = track(spawn(miniBrowser, [srv.url], { env: { ...process.env, ...home.env, DISPLAY: display }, stdio: 'ignore' }));
  try {
    let seen = -1;
    for (let i = 0; i < 60 && !(log.some((r) => r.path === '/sw.js') && seen === log.length); i++) {
      seen = log.length;
      await sleep(2000);
    }
    return summary(log);
  } finally {
    // MiniBrowser's web and network processes outlive it a moment, still
    // writing into the profile: its folder goes once they all have ended.
    const helpers = descendants(mb.pid);
    for (const p of [mb, x]) {
      const gone = new Promise((r) => p.once('exit', r));
      p.kill();
      await gone;
    }
    for (let i = 0; i < 100 && helpers.some(alive); i++) await sleep(100);
    await srv.close();
    // (One still writing after 10 s: removing is tried again a few times.)
    fs.rmSync(home.dir, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
    home.remove();
  }
}

// The processes started by pid, and theirs (from /proc).
function descendants(pid) {
  const parent = new Map();
  for (const d of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
      parent.set(Number(d), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch {
      // gone meanwhile
    }
  }
  const mine = new Set([pid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const [p, pp] of parent) if (!mine.has(p) && mine.has(pp)) { mine.add(p); grew = true; }
  }
  mine.delete(pid);
  return [...mine];
}

function alive(pid) {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
}

// Median (min–max) figures per engine over runs.
export async function engineVisits(runs) {
  const rows = [];
  const todo = engines.map((e) => [e, () => automated(e)]);
  if (engines.includes('webkit')) todo.push(['webkit, own profile', webkitProfile]);
  for (const [name, visit] of todo) {
    const got = [];
    for (let i = 0; i < runs; i++) got.push(await visit());
    rows.push({ name, got });
    process.stderr.write(`web-measure: first visits in ${name} done\n`);
  }
  return rows;
}
