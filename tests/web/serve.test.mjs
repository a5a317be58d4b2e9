// The static server of make serve answers as the README asks of a host: the
// precompressed copy the browser accepts, the right types, Vary and ETags
// that make a repeat visit a 304, the security headers on every answer;
// nothing outside the build is ever sent, and no request stops it.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { execFileSync } from 'node:child_process';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { securityHeaders, serve } from './serve.mjs';

let dir, srv, port;
before(async () => {
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tt-serve-'));
  fs.mkdirSync(path.join(dir, 'site', 'fonts'), { recursive: true });
  const site = (f, body) => fs.writeFileSync(path.join(dir, 'site', f), body);
  site('index.html', '<!doctype html>page');
  site('index.html.br', 'BR');
  site('index.html.gz', 'GZ');
  site('tt.wasm', 'wasm');
  site('tt.wasm.gz', 'wasm-gz');
  site('fonts/a.woff2', 'font');
  fs.writeFileSync(path.join(dir, 'secret.txt'), 'not part of the site');
  // Odd files: links out and in, a pipe, a folder named like a file, a copy leading out.
  const link = (target, f) => fs.symlinkSync(target, path.join(dir, 'site', f));
  link('/proc/self/mem', 'mem.js');
  link('../secret.txt', 'out.js');
  link(path.join(dir, 'secret.txt'), 'abs.js');
  link('/etc/passwd', 'passwd.html');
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
      let body = '';
      res.on('data', (d) => { body += d; });
      res.on('end', () => resolve({ status: res.statusCode, h: res.headers, body }));
    });
    req.on('error', reject);
    req.end();
  });
}

test('the copy the browser accepts, with its type, encoding, Vary and a validator', async () => {
  const cases = [
    { url: '/', accept: 'gzip, deflate, br', body: 'BR', encoding: 'br', type: 'text/html; charset=utf-8' },
    { url: '/index.html', accept: 'gzip', body: 'GZ', encoding: 'gzip', type: 'text/html; charset=utf-8' },
    { url: '/index.html', accept: 'br;q=0, gzip;q=0.5', body: 'GZ', encoding: 'gzip', type: 'text/html; charset=utf-8' },
    { url: '/index.html', accept: '', body: '<!doctype html>page', encoding: undefined, type: 'text/html; charset=utf-8' },
    { url: '/tt.wasm', accept: 'br, gzip', body: 'wasm-gz', encoding: 'gzip', type: 'application/wasm' },
    { url: '/fonts/a.woff2', accept: 'br, gzip', body: 'font', encoding: undefined, type: 'font/woff2' },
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
    ['/mem.js', 404], ['/out.js', 404], ['/abs.js', 404], ['/passwd.html', 404], ['/dangling.js', 404], ['/loop.js', 404],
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
