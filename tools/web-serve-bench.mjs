// What an answer of make serve's server costs: requests for a few files of
// build/web/ one after another over one keep-alive connection, against a
// floor measured in the same run (node:http sending the same bytes from
// memory). Prints median (min-max) microseconds per request of RUNS batches.
// Usage: node tools/web-serve-bench.mjs [SERVER_MODULE] (default tests/web/serve.mjs)
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const root = new URL('..', import.meta.url).pathname;
const dir = path.resolve(process.env.WEB_OUT || path.join(root, 'build/web'));
const module = path.resolve(process.argv[2] || path.join(root, 'tests/web/serve.mjs'));
const runs = Number(process.env.RUNS || 5), perRun = Number(process.env.REQUESTS || 200);
const files = ['tt.wasm', 'web.js', 'index.html'];

const { serve } = await import(module);
const agent = new http.Agent({ keepAlive: true, maxSockets: 1 });

function get(port, file) {
  return new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port, path: `/${file}`, agent, headers: { 'Accept-Encoding': 'br, gzip' } }, (res) => {
      res.resume();
      res.on('end', resolve);
    }).on('error', reject);
  });
}

// The floor: the brotli copy of each file, from memory.
const held = Object.fromEntries(files.map((f) => [f, fs.readFileSync(path.join(dir, `${f}.br`))]));
const floor = http.createServer((req, res) => {
  const body = held[req.url.slice(1)];
  res.writeHead(200, { 'Content-Encoding': 'br', 'Content-Length': body.length, ETag: '"x"' }).end(body);
});
await new Promise((r) => floor.listen(0, '127.0.0.1', r));
const served = await serve(dir, '127.0.0.1', 0);

async function batch(port) {
  const t = performance.now();
  for (let i = 0; i < perRun; i++) await get(port, files[i % files.length]);
  return ((performance.now() - t) * 1000) / perRun;
}

const seen = { floor: [], server: [] };
for (let r = 0; r < runs + 1; r++) {
  const f = await batch(floor.address().port), s = await batch(served.address().port);
  if (r === 0) continue; // warm-up
  seen.floor.push(f);
  seen.server.push(s);
}
const show = (v) => {
  const s = [...v].sort((a, b) => a - b);
  return `${s[s.length >> 1].toFixed(0)} µs (${s[0].toFixed(0)}-${s[s.length - 1].toFixed(0)})`;
};
console.log(`per request, ${files.join(', ')} in turn, brotli, ${runs} runs of ${perRun}:`);
console.log(`  floor (from memory): ${show(seen.floor)}`);
console.log(`  ${path.relative(root, module) || module}: ${show(seen.server)}`);
agent.destroy();
floor.close();
served.close();
