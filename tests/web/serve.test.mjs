// The static server of make serve answers as the README asks of a host: the
// precompressed copy the browser accepts, the right types, Vary and ETags
// that make a repeat visit a 304, the security headers on every answer;
// nothing outside the build is ever sent, and no request stops it.
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import { execFileSync } from 'node:child_process';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import zlib from 'node:zlib';
import { securityHeaders, serve } from './serve.mjs';

// Compressed as the build does it, as the bytes a raw GET shows (latin1: one character a byte).
const br = (text) => zlib.brotliCompressSync(text).toString('latin1');
const gz = (text) => zlib.gzipSync(text).toString('latin1');

let dir, srv, port;
before(async () => {
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tt-serve-'));
  fs.mkdirSync(path.join(dir, 'site', 'fonts'), { recursive: true });
  const site = (f, body) => fs.writeFileSync(path.join(dir, 'site', f), body, 'latin1');
  site('index.html', '<!doctype html>page');
  site('index.html.br', br('<!doctype html>page'));
  site('index.html.gz', gz('<!doctype html>page'));
  site('tt.wasm', 'wasm');
  site('tt.wasm.gz', gz('wasm'));
  // Copies of another version of the file, or no copy at all: never sent for it.
  site('stale.js', 'new');
  site('stale.js.br', br('old'));
  site('stale.js.gz', 'not gzip');
  site('fonts/a.woff2', 'font');
  fs.writeFileSync(path.join(dir, 'secret.txt'), 'not part of the site');
  // A folder beside the site whose name begins with the site's.
  fs.mkdirSync(path.join(dir, 'site-old'));
  fs.writeFileSync(path.join(dir, 'site-old', 'x.js'), 'not part of the site either');
  // Odd files: links out and in, a pipe, a folder named like a file, a copy leading out.
  const link = (target, f) => fs.symlinkSync(target, path.join(dir, 'site', f));
  link('/proc/self/mem', 'mem.js');
  link('../secret.txt', 'out.js');
  link(path.join(dir, 'secret.txt'), 'abs.js');
  link('/etc/passwd', 'passwd.html');
  link(path.join(dir, 'site-old', 'x.js'), 'sibling.js');
  link('tt.wasm', 'in.wasm');
  link('fonts', 'fonts-link');
  link('missing.js', 'dangling.js');
  link('loop.js', 'loop.js');
  site('page.js', 'page');
  link('../secret.txt', 'page.js.br');
  execFileSync('mkfifo', [path.join(dir, 'site', 'pipe.js')]);
  fs.mkdirSync(path.join(dir, 'site', 'folder.js'));
  site('locked.js', 'locked');
  fs.chmodSync(path.join(dir, 'site', 'locked.js'), 0);
  srv = await serve(path.join(dir, 'site'), '127.0.0.1', 0);
  port = srv.address().port;
});
after(async () => {
  await new Promise((r) => { srv.close(r); srv.closeAllConnections(); });
  fs.rmSync(dir, { recursive: true, force: true });
});

// A raw GET (no client-side decoding): status, headers and body as sent.
function get(url, headers = {}, method = 'GET') {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, path: url, method, headers }, (res) => {
      const parts = [];
      res.on('data', (d) => parts.push(d));
      res.on('end', () => resolve({ status: res.statusCode, h: res.headers, body: Buffer.concat(parts).toString('latin1') }));
    });
    req.on('error', reject);
    req.end();
  });
}

test('the copy the browser accepts, with its type, encoding, Vary and a validator', async () => {
  const cases = [
    { url: '/', accept: 'gzip, deflate, br', body: br('<!doctype html>page'), encoding: 'br', type: 'text/html; charset=utf-8' },
    { url: '/index.html', accept: 'gzip', body: gz('<!doctype html>page'), encoding: 'gzip', type: 'text/html; charset=utf-8' },
    { url: '/index.html', accept: 'br;q=0, gzip;q=0.5', body: gz('<!doctype html>page'), encoding: 'gzip',
      type: 'text/html; charset=utf-8' },
    { url: '/index.html', accept: '', body: '<!doctype html>page', encoding: undefined, type: 'text/html; charset=utf-8' },
    { url: '/tt.wasm', accept: 'br, gzip', body: gz('wasm'), encoding: 'gzip', type: 'application/wasm' },
    { url: '/fonts/a.woff2', accept: 'br, gzip', body: 'font', encoding: undefined, type: 'font/woff2' },
    { url: '/stale.js', accept: 'br, gzip', body: 'new', encoding: undefined, type: 'text/javascript; charset=utf-8' },
    { url: '/stale.js', accept: '', body: 'new', encoding: undefined, type: 'text/javascript; charset=utf-8' },
  ];
  const tags = new Map(); // file and encoding -> tag
  for (const c of cases) {
    const r = await get(c.url, { 'Accept-Encoding': c.accept });
    const what = `${c.url} (${c.accept || 'no encoding'})`;
    assert.equal(r.status, 200, what);
    assert.equal(r.body, c.body, what);
    assert.equal(r.h['content-encoding'], c.encoding, what);
    assert.equal(r.h['content-type'], c.type, what);
    assert.equal(r.h.vary, 'Accept-Encoding', what);
    assert.equal(Number(r.h['content-length']), c.body.length, what);
    assert.match(r.h.etag, /^"[\w-]+"$/, what);
    const key = `${c.url.replace(/^\/$/, '/index.html')} ${c.encoding}`;
    if (tags.has(key)) assert.equal(r.h.etag, tags.get(key), what);
    tags.set(key, r.h.etag);
  }
  // Each file and encoding has its own tag.
  assert.equal(new Set(tags.values()).size, tags.size);
});

test('a repeat visit revalidates: the same tag gives 304 without a body, another tag the file', async () => {
  const first = await get('/tt.wasm', { 'Accept-Encoding': 'gzip' });
  const again = await get('/tt.wasm', { 'Accept-Encoding': 'gzip', 'If-None-Match': first.h.etag });
  assert.equal(again.status, 304);
  assert.equal(again.body, '');
  assert.equal(again.h.etag, first.h.etag);
  // The gzip copy's tag does not validate the plain file.
  const plain = await get('/tt.wasm', { 'If-None-Match': first.h.etag });
  assert.equal(plain.status, 200);
  assert.equal(plain.body, 'wasm');
  const head = await get('/tt.wasm', { 'Accept-Encoding': 'gzip' }, 'HEAD');
  assert.equal(head.status, 200);
  assert.equal(head.body, '');
});

const root = process.getuid && process.getuid() === 0; // reads any file whatever its mode

test('nothing outside the build, no folders, pipes or devices; other methods 405; the server goes on', async () => {
  const cases = [
    ['/../secret.txt', 404], ['/%2e%2e/secret.txt', 404], ['/fonts/..%2f..%2fsecret.txt', 404], ['/%00.js', 400],
    ['/fonts', 404], ['/missing.js', 404], ['/%E0%A4%A', 400],
    ['/mem.js', 404], ['/out.js', 404], ['/abs.js', 404], ['/passwd.html', 404], ['/sibling.js', 404],
    ['/dangling.js', 404], ['/loop.js', 404],
    ['/pipe.js', 404], ['/folder.js', 404], ['/in.wasm', 200, 'wasm'], ['/fonts-link/a.woff2', 200, 'font'],
    // The brotli copy leads out: the plain file is sent instead.
    ['/page.js', 200, 'page'],
    ...(root ? [] : [['/locked.js', 500]]),
  ];
  for (const [url, status, body] of cases) {
    const r = await get(url, { 'Accept-Encoding': 'br' });
    assert.equal(r.status, status, url);
    if (body !== undefined) assert.equal(r.body, body, url);
    assert.ok(!r.body.includes('not part of the site') && !r.body.includes('root:'), url);
  }
  for (const method of ['POST', 'PUT', 'DELETE', 'PATCH', 'OPTIONS', 'PROPFIND']) {
    const r = await get('/index.html', {}, method);
    assert.equal(r.status, 405, method);
    assert.equal(r.h.allow, 'GET, HEAD', method);
  }
  assert.equal((await get('/')).status, 200);
});

// A request line the parser refuses, answered by the server itself.
function raw(text) {
  return new Promise((resolve, reject) => {
    const s = net.connect(port, '127.0.0.1', () => s.end(text));
    let got = '';
    s.on('data', (d) => { got += d; });
    s.on('close', () => resolve(got));
    s.on('error', reject);
  });
}

test('every answer carries the security headers', async () => {
  const tag = (await get('/tt.wasm')).h.etag;
  const answers = [
    await get('/'), await get('/tt.wasm', { 'If-None-Match': tag }), await get('/missing.js'),
    await get('/', {}, 'POST'), await get('/%E0%A4%A'),
  ];
  assert.deepEqual(answers.map((r) => r.status), [200, 304, 404, 405, 400]);
  for (const r of answers) {
    for (const [k, v] of Object.entries(securityHeaders)) assert.equal(r.h[k.toLowerCase()], v, `${k} on ${r.status}`);
  }
  const refused = await raw('GET / HTTP/1.1\r\nHost: x\r\nBad Header\r\n\r\n');
  assert.match(refused, /^HTTP\/1\.1 400 /);
  for (const [k, v] of Object.entries(securityHeaders)) assert.ok(refused.includes(`${k}: ${v}\r\n`), k);
  assert.match(securityHeaders['Content-Security-Policy'], /script-src 'self' 'wasm-unsafe-eval';/);
});

test('files replaced, removed and turned into odd ones while 20 clients fetch', async () => {
  const site = path.join(dir, 'busy');
  fs.mkdirSync(site);
  const versions = ['a'.repeat(40000), 'b'.repeat(7), ''];
  const names = ['one.js', 'two.js', 'three.js'];
  for (const n of names) fs.writeFileSync(path.join(site, n), versions[0]);
  const busy = await serve(site, '127.0.0.1', 0);
  const at = (n) => path.join(site, n);
  // Each round does one of the ways a build folder is rewritten to every file.
  const ways = [
    (f, v) => { fs.writeFileSync(`${f}.tmp`, v); fs.renameSync(`${f}.tmp`, f); },
    (f, v) => { fs.rmSync(f, { recursive: true, force: true }); fs.writeFileSync(f, v); },
    (f, v) => { fs.truncateSync(f, 0); fs.appendFileSync(f, v); },
    (f) => { fs.rmSync(f, { force: true }); fs.mkdirSync(f); },
    (f) => { fs.rmSync(f, { recursive: true, force: true }); fs.symlinkSync('/proc/self/mem', f); },
    (f) => { fs.rmSync(f, { recursive: true, force: true }); execFileSync('mkfifo', [f]); },
    (f) => { fs.rmSync(f, { recursive: true, force: true }); },
  ];
  let done = false, round = 0;
  const writer = (async () => {
    while (!done) {
      for (const n of names) {
        const f = at(n);
        const way = ways[(round + names.indexOf(n)) % ways.length];
        // A folder, link or pipe left by the last round is put back as a file first.
        try {
          if (!fs.lstatSync(f).isFile()) fs.rmSync(f, { recursive: true, force: true });
        } catch { /* gone */ }
        if (!fs.existsSync(f) && way === ways[2]) fs.writeFileSync(f, '');
        way(f, versions[round % versions.length]);
      }
      round++;
      await new Promise((r) => setImmediate(r));
    }
  })();
  const seen = new Map();
  const client = async () => {
    for (let i = 0; i < 40; i++) {
      const n = names[i % names.length];
      const r = await new Promise((resolve, reject) => {
        http.get({ host: '127.0.0.1', port: busy.address().port, path: `/${n}`, agent: false }, (res) => {
          let body = '';
          res.on('data', (d) => { body += d; });
          res.on('end', () => resolve({ status: res.statusCode, length: Number(res.headers['content-length']), body }));
        }).on('error', reject);
      });
      seen.set(r.status, (seen.get(r.status) || 0) + 1);
      assert.ok([200, 404].includes(r.status), `${n}: ${r.status}`);
      // A file is sent whole in one of its versions, or not at all: never a mix.
      if (r.status === 200) {
        assert.equal(r.body.length, r.length, n);
        assert.ok(/^(a*|b*)$/.test(r.body), `${n}: a mixed body`);
      }
    }
  };
  try {
    await Promise.all(Array.from({ length: 20 }, client));
  } finally {
    done = true;
    await writer;
  }
  assert.ok(round > 5 && seen.get(200) > 0 && seen.get(404) > 0, `rounds ${round}, answers ${JSON.stringify([...seen])}`);
  // Still serving.
  fs.rmSync(at('one.js'), { recursive: true, force: true });
  fs.writeFileSync(at('one.js'), 'after');
  const after = await new Promise((resolve) => http.get(`http://127.0.0.1:${busy.address().port}/one.js`, (res) => {
    let body = '';
    res.on('data', (d) => { body += d; });
    res.on('end', () => resolve(body));
  }));
  assert.equal(after, 'after');
  await new Promise((r) => { busy.close(r); busy.closeAllConnections(); });
});

// A client that opens a connection and sends half a request, then waits.
function slowClient(at) {
  return new Promise((resolve) => {
    const s = net.connect(at, '127.0.0.1', () => {
      s.write('GET / HTTP/1.1\r\nHost: x\r\n');
      resolve(s);
    });
    s.got = '';
    s.on('data', (d) => { s.got += d; });
    s.on('error', () => {});
    s.done = new Promise((r) => s.on('close', r));
  });
}

// A GET tried again each time the server refuses the connection.
async function getWhenServed(at) {
  for (;;) {
    try {
      return await new Promise((resolve, reject) => {
        http.get({ host: '127.0.0.1', port: at, path: '/', agent: false }, (res) => {
          res.resume();
          res.on('end', () => resolve(res.statusCode));
        }).on('error', reject);
      });
    } catch { /* refused while full: once more */ }
  }
}

test('slow clients do not block the others: headers wait a few seconds at most, connections are capped', async () => {
  // Half-sent requests beside a whole one: the whole one is answered while they wait.
  const slow = await Promise.all(Array.from({ length: 5 }, () => slowClient(port)));
  assert.equal((await get('/')).status, 200);
  assert.ok(slow.every((s) => !s.closed));
  slow.forEach((s) => s.destroy());

  // As many slow clients as connections allowed: they are cut off with 408,
  // and the next client is served.
  const capped = await serve(path.join(dir, 'site'), '127.0.0.1', 0, null,
    { headersMs: 200, requestMs: 400, checkMs: 50, connections: 4 });
  const at = capped.address().port;
  const full = await Promise.all(Array.from({ length: 4 }, () => slowClient(at)));
  await Promise.all(full.map((s) => s.done));
  for (const s of full) assert.match(s.got, /^HTTP\/1\.1 408 /);
  assert.equal(await getWhenServed(at), 200);
  await new Promise((r) => { capped.close(r); capped.closeAllConnections(); });
});

test('a folder rewritten between two releases under 40 clients: each answer one whole file of one release, its own tag', async () => {
  const site = path.join(dir, 'deploy');
  fs.mkdirSync(site);
  const names = ['web.js', 'tt.wasm', 'index.html'];
  // Two releases, large enough that a read can meet a write half done.
  const release = (mark) => Object.fromEntries(names.map((n, i) =>
    [n, Buffer.from(`${mark}${n}:`.repeat(20000 + 7000 * i))]));
  const releases = [release('A'), release('B')];
  const tagOf = (bytes) => crypto.createHash('sha256').update(bytes).digest('base64url').slice(0, 22);
  // The build's way: every file written in pieces with its copies beside it;
  // and file by file through a rename.
  const writeSlowly = async (f, bytes) => {
    const fd = fs.openSync(f, 'w');
    for (let at = 0; at < bytes.length; at += 65536) {
      fs.writeSync(fd, bytes, at, Math.min(65536, bytes.length - at));
      await new Promise((r) => setImmediate(r));
    }
    fs.closeSync(fd);
  };
  const copies = (bytes) => [['', bytes], ['.br', zlib.brotliCompressSync(bytes, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 4 } })], ['.gz', zlib.gzipSync(bytes)]];
  const ways = [
    async (r) => {
      fs.rmSync(site, { recursive: true, force: true });
      fs.mkdirSync(site);
      for (const n of names) for (const [suffix, bytes] of copies(r[n])) await writeSlowly(path.join(site, n + suffix), bytes);
    },
    async (r) => {
      for (const n of names) {
        for (const [suffix, bytes] of copies(r[n])) {
          fs.writeFileSync(path.join(site, `.${n}${suffix}.new`), bytes);
          fs.renameSync(path.join(site, `.${n}${suffix}.new`), path.join(site, n + suffix));
          await new Promise((r) => setImmediate(r));
        }
      }
    },
  ];
  await ways[0](releases[0]);
  const busy = await serve(site, '127.0.0.1', 0);
  let done = false, rounds = 0;
  const writer = (async () => {
    while (!done) await ways[rounds % 2](releases[++rounds % 2]);
  })();
  const statuses = new Map();
  const unpack = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync };
  const client = async (c) => {
    for (let i = 0; i < 30; i++) {
      const n = names[(c + i) % names.length];
      const accept = ['br, gzip', 'gzip', ''][i % 3];
      const r = await new Promise((resolve, reject) => {
        http.get({ host: '127.0.0.1', port: busy.address().port, path: `/${n}`, agent: false,
          headers: { 'Accept-Encoding': accept } }, (res) => {
          const parts = [];
          res.on('data', (d) => parts.push(d));
          res.on('end', () => resolve({ status: res.statusCode, h: res.headers, body: Buffer.concat(parts) }));
        }).on('error', reject);
      });
      statuses.set(r.status, (statuses.get(r.status) || 0) + 1);
      assert.ok([200, 404, 503].includes(r.status), `${n}: ${r.status}`);
      if (r.status !== 200) continue;
      const encoding = r.h['content-encoding'];
      assert.equal(Number(r.h['content-length']), r.body.length, `${n}: cut short`);
      const bytes = encoding ? unpack[encoding](r.body) : r.body;
      const of = releases.find((rel) => rel[n].equals(bytes));
      assert.ok(of, `${n} (${encoding || 'plain'}): ${bytes.length} bytes of no one release`);
      assert.equal(r.h.etag, `"${tagOf(of[n])}${encoding ? '-' + encoding : ''}"`, `${n}: the tag of another release`);
    }
  };
  try {
    await Promise.all(Array.from({ length: 40 }, (_, c) => client(c)));
  } finally {
    done = true;
    await writer;
    await new Promise((r) => { busy.close(r); busy.closeAllConnections(); });
  }
  assert.ok(rounds >= 2 && statuses.get(200) > 0, `rounds ${rounds}, answers ${JSON.stringify([...statuses])}`);
});

// Polls until check() holds; generous, as the machine may be busy.
async function until(check, what, limitMs = 30000) {
  const end = Date.now() + limitMs;
  while (!(await check())) {
    if (Date.now() > end) throw new Error(`timed out waiting: ${what}`);
    await new Promise((r) => setTimeout(r, 20));
  }
}

// A client that sends half a request and never closes its side, from a given loopback address.
function halfOpen(at, from = '127.0.0.1') {
  return new Promise((resolve) => {
    const s = net.connect({ port: at, host: '127.0.0.1', localAddress: from, allowHalfOpen: true }, () => {
      s.write('GET / HTTP/1.1\r\nHost: x\r\n');
      resolve(s);
    });
    s.got = '';
    s.on('data', (d) => { s.got += d; });
    s.on('error', () => {});
    s.on('end', () => { s.ended = true; });
  });
}

function getFrom(at, from) {
  return new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port: at, path: '/', agent: false, localAddress: from }, (res) => {
      res.resume();
      res.on('end', () => resolve(res.statusCode));
    }).on('error', reject);
  });
}

test('half-open clients: 130 of them shut no one out, a 408 closes its connection, connections capped in all and per address', async () => {
  const stop = (s) => new Promise((r) => { s.close(r); s.closeAllConnections(); });
  const count = (s) => new Promise((r) => s.getConnections((e, n) => r(n)));
  const clients = [], servers = [];
  try {
    // The server as make serve runs it: 130 clients that never finish, others served at once.
    const plain = await serve(path.join(dir, 'site'), '127.0.0.1', 0);
    servers.push(plain);
    const at = plain.address().port;
    for (let i = 0; i < 130; i++) clients.push(await halfOpen(at));
    await until(async () => (await count(plain)) >= 64, 'the half-open clients connected');
    for (const from of ['127.0.0.1', '127.0.0.2', '127.0.0.1']) assert.equal(await getFrom(at, from), 200, from);
    const n = await count(plain);
    assert.ok(n <= 128, `${n} connections`);

    // Cut off with 408, and the connection closed from the server's side as well.
    const quick = await serve(path.join(dir, 'site'), '127.0.0.1', 0, null,
      { headersMs: 200, requestMs: 400, checkMs: 50, lingerMs: 100 });
    servers.push(quick);
    const slow = await Promise.all(Array.from({ length: 5 }, () => halfOpen(quick.address().port)));
    clients.push(...slow);
    await until(() => slow.every((s) => s.ended), 'the 408s');
    for (const s of slow) assert.match(s.got, /^HTTP\/1\.1 408 /);
    await until(async () => (await count(quick)) === 0, 'the server closing the cut-off connections');

    // At most 3 from one address and 4 in all: a new one takes the longest-waiting one's place.
    const capped = await serve(path.join(dir, 'site'), '127.0.0.1', 0, null, { connections: 4, perClient: 3, headersMs: 60000, requestMs: 120000 });
    servers.push(capped);
    const cat = capped.address().port;
    const one = [];
    for (let i = 0; i < 4; i++) {
      one.push(await halfOpen(cat));
      await until(async () => (await count(capped)) === Math.min(i + 1, 3), `connection ${i + 1} from one address`);
    }
    await until(() => one[0].ended, 'the oldest of one address making room');
    assert.ok(one.slice(1).every((s) => !s.ended));
    const two = [await halfOpen(cat, '127.0.0.2')];
    await until(async () => (await count(capped)) === 4, 'another address taking the last place');
    two.push(await halfOpen(cat, '127.0.0.2'));
    await until(() => one[1].ended, 'the oldest of all making room');
    assert.ok(two.every((s) => !s.ended) && (await count(capped)) === 4);
    clients.push(...one, ...two);
    assert.equal(await getFrom(cat, '127.0.0.3'), 200);
    assert.ok((await count(capped)) <= 4);
  } finally {
    clients.forEach((s) => s.destroy());
    await Promise.all(servers.map(stop));
  }
});
