// Seconds the browser build's Argon2id (npm @noble/hashes, as shipped in
// build/web/digest/) takes to check a lock code, at the costs named on the
// command line ("M,T": KiB and passes), in Node's V8 (Chromium's engine):
// median and min-max of RUNS checks each. Run by tools/digest-cost.sh.
import { performance } from 'node:perf_hooks';

const [dir, ...costs] = process.argv.slice(2);
const { argon2id } = await import(new URL(`file://${dir}/argon2.js`).href);
const runs = Number(process.env.RUNS || 7);
const salt = new Uint8Array(16).fill(7);
const secret = new TextEncoder().encode('357');
for (const cost of costs) {
  const [m, t] = cost.split(',').map(Number);
  const took = [];
  for (let r = 0; r < runs; r++) {
    const t0 = performance.now();
    argon2id(secret, salt, { m, t, p: 1, dkLen: 32 });
    took.push((performance.now() - t0) / 1000);
  }
  took.sort((a, b) => a - b);
  const f = (s) => s.toFixed(3);
  console.log(`browser m=${m},t=${t}: ${f(took[runs >> 1])} s (${f(took[0])}-${f(took[runs - 1])})`);
}
