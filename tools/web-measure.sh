#!/usr/bin/env bash
# Download size of the browser game (gzip -9 of what the first visit fetches:
# the .js and .wasm, fonts, images, page, glue and libsodium) and the time from
# navigation to the first drawn frame in headless Chromium on a phone.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${WEB_OUT:-$root/build/web}"
cd "$root/tests/web"
WEB_OUT="$dir" node --input-type=module - <<'JS'
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { buildDir, open, server } from './browser.mjs';

const gz = (f) => zlib.gzipSync(fs.readFileSync(path.join(buildDir, f)), { level: 9 }).length;
const srv = await server();
const runs = [];
const fetched = new Set();
for (let i = 0; i < 5; i++) {
  const b = await open('phone');
  b.page.on('request', (r) => fetched.add(new URL(r.url()).pathname.slice(1) || 'index.html'));
  await b.page.goto(srv.url);
  await b.page.waitForFunction(() => globalThis.ttWeb && ttWeb.firstFrameMs !== null);
  runs.push(await b.page.evaluate(() => ttWeb.firstFrameMs));
  await b.close();
}
await srv.close();
// Each fetched file counts once, in the first group it matches.
const groups = [['tt.js + tt.wasm', /^tt\.(js|wasm)$/], ['fonts', /^fonts\//], ['images', /^images\//],
  ['libsodium', /^sodium\//], ['page, glue, manifest, icons', /^[^/]+$/]];
const files = [...fetched].filter((f) => fs.existsSync(path.join(buildDir, f)) && fs.statSync(path.join(buildDir, f)).isFile());
let total = 0;
for (const [name, re] of groups) {
  const mine = files.filter((f) => re.test(f) && groups.find(([, r]) => r.test(f))[0] === name);
  const bytes = mine.reduce((s, f) => s + gz(f), 0);
  total += bytes;
  console.log(`${name.padEnd(30)} ${(bytes / 1024).toFixed(1).padStart(8)} KiB gzip (${mine.length} files)`);
}
console.log(`${'total first visit'.padEnd(30)} ${(total / 1024).toFixed(1).padStart(8)} KiB gzip`);
runs.sort((a, b) => a - b);
console.log(`first frame after navigation: median ${runs[2].toFixed(0)} ms (runs: ${runs.map((r) => r.toFixed(0)).join(', ')})`);
JS
