import fs from 'node:fs';
import { open, server } from './browser.mjs';
import { Game } from './game.mjs';
const secs = Number(process.env.SECS || 8);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
function procs() {
  const all = [];
  for (const d of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const cmd = fs.readFileSync(`/proc/${d}/cmdline`, 'utf8').split(/[\0 ]/);
      all.push({ pid: Number(d), ppid: Number(f[1]), ticks: Number(f[11]) + Number(f[12]),
        type: (cmd.find((a) => a.startsWith('--type=')) || '--type=browser').slice(7), cmd });
    } catch {}
  }
  return all;
}
function ticks(profile) {
  const all = procs();
  const root = all.find((p) => p.type === 'browser' && p.cmd.some((a) => a === `--user-data-dir=${profile}`));
  const mine = new Set([root.pid]);
  for (let g = true; g;) { g = false; for (const p of all) if (!mine.has(p.pid) && mine.has(p.ppid)) { mine.add(p.pid); g = true; } }
  let t = 0; for (const p of all) if (mine.has(p.pid) && (p.type === 'renderer' || p.type === 'gpu-process')) t += p.ticks;
  return t;
}
async function cpu(b) { const t0 = ticks(b.profile), s0 = performance.now(); await sleep(secs * 1000); return (ticks(b.profile) - t0) / ((performance.now() - s0) / 1000); }
const srv = await server();
const variants = process.argv.slice(2);
const out = {};
for (let round = 0; round < Number(process.env.ROUNDS || 2); round++) {
  for (const v of variants) {
    const b = await open('phone');
    try {
      const game = new Game(b.page); game.recording = true;
      if (v === 'loop') { await b.page.goto('about:blank'); await b.page.evaluate(() => { const t = () => requestAnimationFrame(t); t(); }); }
      else {
        await game.load(srv.url); await game.find('NO');
        if (v.startsWith('menu')) { await game.tap('NO'); await game.find('New Game'); }
        await b.page.evaluate(() => { ttWeb.probe.on = false; });
        if (v === 'lock-noframe') await b.page.evaluate(() => { Module._tt_frame = () => 60; });
      }
      await sleep(1000);
      (out[v] ||= []).push(await cpu(b));
    } finally { await b.close(); }
  }
}
for (const v of variants) console.log(v.padEnd(14), out[v].map((x) => x.toFixed(1)).join(' '), ' ratio to loop:', out.loop ? out[v].map((x, i) => (x / out.loop[i]).toFixed(2)).join(' ') : '');
await srv.close();
