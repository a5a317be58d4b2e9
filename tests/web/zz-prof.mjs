import { open, server } from './browser.mjs';
import { Game } from './game.mjs';
const srv = await server();
const b = await open('phone');
const game = new Game(b.page);
game.recording = true;
await game.load(srv.url); await game.find('NO');
if (process.argv[2] === 'menu') { await game.tap('NO'); await game.find('New Game'); }
await b.page.evaluate(() => { ttWeb.probe.on = false; });
await new Promise((r) => setTimeout(r, 1000));
const cdp = await b.page.context().newCDPSession(b.page);
await cdp.send('Profiler.enable');
await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
await cdp.send('Profiler.start');
await new Promise((r) => setTimeout(r, 4000));
const { profile } = await cdp.send('Profiler.stop');
const self = new Map();
const byId = new Map(profile.nodes.map((n) => [n.id, n]));
const counts = new Map();
for (const s of profile.samples) counts.set(s, (counts.get(s) || 0) + 1);
let total = 0;
for (const [id, c] of counts) { const n = byId.get(id); const k = `${n.callFrame.functionName || '(anon)'} ${n.callFrame.url.split('/').pop()}:${n.callFrame.lineNumber}`; self.set(k, (self.get(k) || 0) + c); total += c; }
for (const [k, v] of [...self].sort((a, b) => b[1] - a[1]).slice(0, 25)) console.log(String(v).padStart(6), (100*v/total).toFixed(1).padStart(5) + '%', k);
await b.close(); await srv.close();
