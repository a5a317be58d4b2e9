import fs from 'node:fs';
import { open } from './browser.mjs';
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
  const t = { r: 0, g: 0 }; for (const p of all) if (mine.has(p.pid)) { if (p.type === 'renderer') t.r += p.ticks; if (p.type === 'gpu-process') t.g += p.ticks; }
  return t;
}
async function cpu(b) { const t0 = ticks(b.profile), s0 = performance.now(); await sleep(secs * 1000); const t1 = ticks(b.profile); const s = (performance.now() - s0) / 1000; return [(t1.r - t0.r) / s, (t1.g - t0.g) / s]; }
function setup(v) {
  document.body.style.cssText = 'margin:0;background:#000;overflow:hidden';
  const W = v.exact ? 1050 : 1082, H = v.exact ? 2394 : 2402, k = v.exact ? 1 / 2.625 : 412 / W;
  const cssW = W * k, cssH = v.exact ? 912 : 915;
  const stage = document.createElement('div');
  stage.style.cssText = `position:absolute;left:0;top:0;width:${cssW}px;height:${cssH}px;overflow:hidden`;
  if (v.big) {
    const c = document.createElement('canvas'); c.width = W; c.height = H;
    c.style.cssText = `position:absolute;left:0;top:0;width:${cssW}px;height:${cssH}px`;
    const work = v.bitmap ? new OffscreenCanvas(W, H) : c;
    const x = work.getContext('2d', { alpha: false }); x.fillStyle = '#fff'; x.fillRect(0, 0, W, H);
    x.fillStyle = '#59c0f0'; for (let i = 0; i < 5; i++) x.fillRect(70, 500 + i * 190, 940, 125);
    if (v.bitmap) c.getContext('bitmaprenderer').transferFromImageBitmap(work.transferToImageBitmap());
    document.body.appendChild(c);
  }
  document.body.appendChild(stage);
  const parent = v.nostage ? document.body : stage;
  const layers = [];
  for (let i = 0; i < (v.n ?? 6); i++) {
    const c = document.createElement(v.div ? 'div' : 'canvas');
    if (v.div) c.style.background = '#eee';
    if (!v.div) { c.width = 338; c.height = 169; const x = c.getContext('2d', { alpha: v.alpha ?? false }); x.fillStyle = '#eee'; x.fillRect(0, 0, 338, 169); x.fillStyle = '#ccc'; x.beginPath(); x.arc(169, 85, 80, 0, 7); x.fill(); }
    c.style.cssText += `;position:absolute;left:0;top:0;width:338px;height:169px;transform-origin:0 0;will-change:transform${v.op ? ';opacity:0.7' : ''}`;
    parent.appendChild(c);
    layers.push({ c, x: -200 + i * 150, y: 100 + i * 370, s: 1.5 + i * 0.4 });
    if (v.anim) c.animate([{ transform: `translate(${-338 * k}px, ${(100 + i * 370) * k}px) scale(${k})` }, { transform: `translate(${1100 * k}px, ${(100 + i * 370) * k}px) scale(${k})` }], { duration: 1438 / (1.5 + i * 0.4) / 60 * 1000, iterations: Infinity, easing: v.anim });
  }
  if (v.anim) return;
  let f = 0;
  const tick = () => {
    f++;
    for (let i = 0; i < layers.length; i++) {
      const l = layers[i];
      l.x += l.s; if (l.x > 1100) l.x = -338;
      if (v.move !== false) l.c.style.transform = `translate(${Math.round(l.x) * k}px, ${l.y * k}px) scale(${k})`;
      if (v.redraw && i < v.redraw) { const x = l.c.getContext('2d'); x.fillStyle = f % 2 ? '#eee' : '#ddd'; x.fillRect(0, 0, 338, 169); }
    }
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}
const variants = {
  loop: { n: 0 },
  big: { big: true, n: 0 },
  move6: { big: true, n: 6 },
  move6nobig: { big: false, n: 6 },
  move6redraw2: { big: true, n: 6, redraw: 2 },
  move1: { big: true, n: 1 },
  static6: { big: true, n: 6, move: false },
  move6opacity: { big: true, n: 6, op: true, alpha: true },
  anim6: { big: true, n: 6, anim: 'linear' },
  anim6steps: { big: true, n: 6, anim: 'steps(700)' },
  move1nostage: { big: true, n: 1, nostage: true },
  move1div: { big: true, n: 1, div: true },
  bmove6: { big: true, n: 6, bitmap: true },
  bmove6div: { big: true, n: 6, bitmap: true, div: true },
  bmove1: { big: true, n: 1, bitmap: true },
  exactanim6: { big: true, n: 6, anim: 'linear', exact: true },
  exactmove6: { big: true, n: 6, exact: true },
  exactmove1: { big: true, n: 1, exact: true },
  move6div: { big: true, n: 6, div: true },
  move6divnobig: { big: false, n: 6, div: true },
};
const names = process.argv.slice(2);
const out = {};
for (let round = 0; round < Number(process.env.ROUNDS || 2); round++) {
  for (const name of names) {
    const b = await open('phone');
    try {
      await b.page.goto('about:blank');
      await b.page.evaluate(setup, variants[name]);
      await sleep(1000);
      if (process.env.TRACE) {
        const cdp = await b.page.context().newCDPSession(b.page);
        const events = [];
        cdp.on('Tracing.dataCollected', (d) => events.push(...d.value));
        await cdp.send('Tracing.start', { categories: 'devtools.timeline,disabled-by-default-devtools.timeline,toplevel,cc,viz,gpu,blink', transferMode: 'ReportEvents' });
        await sleep(3000);
        const done = new Promise((r) => cdp.once('Tracing.tracingComplete', r));
        await cdp.send('Tracing.end'); await done;
        const threads = new Map();
        for (const e of events) if (e.ph === 'M' && e.name === 'thread_name') threads.set(`${e.pid}/${e.tid}`, e.args.name);
        const tot = new Map();
        for (const e of events) { if (e.ph !== 'X' || !e.dur) continue; const k = `${threads.get(`${e.pid}/${e.tid}`) || e.tid} :: ${e.name}`; tot.set(k, (tot.get(k) || 0) + e.dur); }
        for (const [k, v] of [...tot].filter(([k]) => k.startsWith('CrRendererMain')).sort((a, b) => b[1] - a[1]).slice(0, 40)) console.log((v / 3000).toFixed(1).padStart(7), 'ms/s', k);
      }
      (out[name] ||= []).push(await cpu(b));
    } finally { await b.close(); }
  }
}
for (const n of names) console.log(n.padEnd(14), out[n].map(([r, g]) => `${r.toFixed(0)}+${g.toFixed(0)}=${(r + g).toFixed(0)}`).join('  '), ' ratio:', out.loop ? out[n].map(([r, g], i) => ((r + g) / (out.loop[i][0] + out.loop[i][1])).toFixed(2)).join(' ') : '');
