// The static server of make serve answers as the README asks of a host: the
// precompressed copy the browser accepts, the right types, Vary and ETags
// that make a repeat visit a 304; nothing outside the build is ever sent.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { serve } from './serve.mjs';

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

test('nothing outside the build, no folders, no other methods', async () => {
  for (const [url, method, status] of [
    ['/../secret.txt', 'GET', 404], ['/%2e%2e/secret.txt', 'GET', 404], ['/fonts/..%2f..%2fsecret.txt', 'GET', 404],
    ['/fonts', 'GET', 404], ['/missing.js', 'GET', 404], ['/%E0%A4%A', 'GET', 400], ['/index.html', 'POST', 404],
  ]) {
    const r = await get(url, {}, method);
    assert.equal(r.status, status, `${method} ${url}`);
    assert.ok(!r.body.includes('not part of the site'), url);
  }
});
