import { open, server } from './browser.mjs';
import { Game } from './game.mjs';
const srv = await server();
const b = await open('phone');
const game = new Game(b.page);
game.recording = true;
const floor = process.argv[2] === 'floor';
if (!floor) { await game.load(srv.url); await game.find('NO'); }
else { await b.page.goto('about:blank'); await b.page.evaluate(() => { const t = () => requestAnimationFrame(t); t(); }); }
const target = process.argv[3];
if (target === 'menu') { await game.tap('NO'); await game.find('New Game'); }
await b.page.evaluate(() => { if (globalThis.ttWeb) ttWeb.probe.on = false; });
await new Promise((r) => setTimeout(r, 1000));
const cdp = await b.page.context().newCDPSession(b.page);
const events = [];
cdp.on('Tracing.dataCollected', (d) => events.push(...d.value));
await cdp.send('Tracing.start', { categories: 'devtools.timeline,disabled-by-default-devtools.timeline,toplevel,cc,viz,gpu', transferMode: 'ReportEvents' });
await new Promise((r) => setTimeout(r, 3000));
const done = new Promise((r) => cdp.once('Tracing.tracingComplete', r));
await cdp.send('Tracing.end'); await done;
const names = new Map();
const threads = new Map();
for (const e of events) if (e.ph === 'M' && e.name === 'thread_name') threads.set(`${e.pid}/${e.tid}`, e.args.name);
const tot = new Map();
for (const e of events) {
  if (e.ph !== 'X' || !e.dur) continue;
  const k = `${threads.get(`${e.pid}/${e.tid}`) || e.tid} :: ${e.name}`;
  tot.set(k, (tot.get(k) || 0) + e.dur);
}
const top = [...tot].sort((a, b) => b[1] - a[1]).slice(0, Number(process.env.TOP || 30));
for (const [k, v] of top) console.log((v / 3000).toFixed(1).padStart(7), 'ms/s', k);
await b.close(); await srv.close();
