// A small static file server for the browser build (make serve and the
// browser tests). Usage: node serve.mjs DIR [HOST] [PORT] [HOST...]; port 0
// picks a free one; each further host is listened on too, at the same port.
// Prints "serving http://HOST:PORT/" for each once listening.
//
// It answers as a static host should for the game: the build's precompressed
// copy (FILE.br, FILE.gz) when the browser accepts that encoding, the right
// Content-Type, Vary: Accept-Encoding, and an ETag per file and encoding with
// Cache-Control: no-cache, so a repeat visit revalidates each file (304) and
// never downloads an unchanged one again. Every answer carries the security
// headers README "Publishing" asks of a host.
//
// Each answer is one version of its file, whole, with that version's tag,
// even while the folder is rewritten: a file is read through one descriptor
// and read again while it still changes, and a compressed copy is sent only
// when it unpacks to the very plain file read (else the plain file), so a
// cache never keeps one release's validator on another release's bytes.
//
// A request never stops the server: a file that vanished, is not a regular
// file, cannot be read or leads (through links) out of the folder answers
// that request alone; slow clients are cut off after a few seconds and
// connections are capped, in all and per client address (connections.mjs),
// so they cannot starve the others.
import http from 'node:http';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';
import zlib from 'node:zlib';
import { guard } from './connections.mjs';

export const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.woff2': 'font/woff2', '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
};

// The page's policy: its own files only, wasm compiled from them, pictures
// from the SVG texts it carries (blob: URLs), nothing inline, never framed.
export const securityHeaders = {
  'Content-Security-Policy': "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; " +
    "img-src 'self' blob: data:; font-src 'self'; object-src 'none'; base-uri 'none'; frame-ancestors 'none'; " +
    "form-action 'none'",
  'X-Content-Type-Options': 'nosniff',
  'Referrer-Policy': 'no-referrer',
};

// Encodings in the order preferred, with the suffix of their copies and how they unpack.
const encodings = [['br', '.br', promisify(zlib.brotliDecompress)], ['gzip', '.gz', promisify(zlib.gunzip)]];

// The encodings a request accepts (q=0 refuses one).
export function accepted(header = '') {
  const ok = new Set();
  for (const part of header.split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) ok.add(name);
  }
  return ok;
}

function matches(ifNoneMatch, etag) {
  if (!ifNoneMatch) return false;
  return ifNoneMatch.split(',').some((t) => t.trim().replace(/^W\//, '') === etag || t.trim() === '*');
}

const inside = (root, p) => p.startsWith(root + path.sep);
// Larger files are no part of a build; refused rather than held in memory.
const maxBytes = 64 * 1024 * 1024;

// A file being written (a build copied over the folder) is read again until
// it holds still: a few tries, settleMs apart while it changed just now.
const settleMs = 50, tries = 5;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const sameStat = (a, b) => a.ino === b.ino && a.size === b.size && a.mtimeNs === b.mtimeNs && a.ctimeNs === b.ctimeNs;

// The bytes of a regular file inside root, read through one descriptor so
// what was checked is what is sent, and only once it stayed the same while it
// was read. Null where there is no such file (missing, a folder, a device or
// pipe, or a link leading out); throws when it exists but cannot be read or
// does not hold still.
async function readInside(root, file) {
  let real;
  try {
    real = await fs.promises.realpath(file);
  } catch (e) {
    if (['ENOENT', 'ENOTDIR', 'ELOOP', 'ENAMETOOLONG'].includes(e.code)) return null;
    throw e;
  }
  if (!inside(root, real)) return null;
  let fh;
  try {
    // O_NONBLOCK: opening a pipe does not wait for a writer; O_NOFOLLOW: a
    // link put in its place since realpath is not followed.
    fh = await fs.promises.open(real, fs.constants.O_RDONLY | fs.constants.O_NOFOLLOW | fs.constants.O_NONBLOCK);
  } catch (e) {
    if (['ENOENT', 'ENOTDIR', 'ELOOP', 'ENXIO'].includes(e.code)) return null;
    throw e;
  }
  try {
    let stat = await fh.stat({ bigint: true });
    if (!stat.isFile()) return null;
    // The folders above may have been swapped since realpath: ask where the descriptor really is.
    const opened = await fs.promises.readlink(`/proc/self/fd/${fh.fd}`).catch(() => real);
    if (!inside(root, opened)) return null;
    for (let i = 0; i < tries; i++) {
      if (stat.size > maxBytes) throw new Error(`${file}: larger than ${maxBytes} bytes`);
      const bytes = Buffer.alloc(Number(stat.size));
      const { bytesRead } = bytes.length ? await fh.read(bytes, 0, bytes.length, 0) : { bytesRead: 0 };
      let after = await fh.stat({ bigint: true });
      // Changed just now and not since: given a moment to show it is done (the last try takes it as it is).
      if (sameStat(stat, after) && i < tries - 1 && Date.now() - Number(after.ctimeMs) < settleMs) {
        await sleep(settleMs);
        after = await fh.stat({ bigint: true });
      }
      if (sameStat(stat, after) && bytesRead === bytes.length) return bytes;
      stat = after;
    }
    throw Object.assign(new Error(`${file}: still being written`), { busy: true });
  } finally {
    await fh.close().catch(() => {});
  }
}

const digest = (bytes) => crypto.createHash('sha256').update(bytes).digest('base64url');

// Whether a compressed copy unpacks to the plain file, by their digests
// (remembered, so a copy is unpacked once per version).
const unpacked = new Map();
async function copyOf(plain, plainDigest, copy, unpack) {
  const key = `${digest(copy)} ${plainDigest}`;
  if (!unpacked.has(key)) {
    let same = false;
    try {
      const out = await unpack(copy, { maxOutputLength: Math.max(plain.length, 1) });
      same = out.length === plain.length && digest(out) === plainDigest;
    } catch { /* not a whole copy of this file */ }
    if (unpacked.size >= 512) unpacked.clear();
    unpacked.set(key, same);
  }
  return unpacked.get(key);
}

// The request's file inside root, or null for a path that cannot name one.
function fileOf(root, url) {
  let rel;
  try {
    rel = decodeURIComponent(new URL(url, 'http://x').pathname);
  } catch {
    return null;
  }
  if (rel.includes('\0')) return null;
  if (rel.endsWith('/')) rel += 'index.html';
  const file = path.join(root, path.normalize(rel));
  return inside(root, file) ? file : undefined;
}

async function answer(root, req, res) {
  for (const [k, v] of Object.entries(securityHeaders)) res.setHeader(k, v);
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    res.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const file = fileOf(root, req.url);
  if (file === null) {
    res.writeHead(400).end();
    return;
  }
  const plain = file && await readInside(root, file);
  if (!plain) {
    res.writeHead(404).end();
    return;
  }
  // The best copy the browser accepts that is this very file compressed; the plain file otherwise.
  const plainDigest = digest(plain);
  const ok = accepted(req.headers['accept-encoding']);
  let body = plain, encoding = null;
  for (const [name, suffix, unpack] of encodings) {
    const copy = ok.has(name) && await readInside(root, file + suffix).catch(() => null);
    if (copy && await copyOf(plain, plainDigest, copy, unpack)) {
      [body, encoding] = [copy, name];
      break;
    }
  }
  const tag = plainDigest.slice(0, 22);
  const etag = `"${tag}${encoding ? '-' + encoding : ''}"`;
  res.setHeader('Content-Type', types[path.extname(file)] || 'application/octet-stream');
  res.setHeader('Cache-Control', 'no-cache');
  res.setHeader('ETag', etag);
  res.setHeader('Vary', 'Accept-Encoding');
  if (encoding) res.setHeader('Content-Encoding', encoding);
  if (matches(req.headers['if-none-match'], etag)) {
    res.writeHead(304).end();
    return;
  }
  res.setHeader('Content-Length', body.length);
  res.writeHead(200);
  res.end(req.method === 'HEAD' ? undefined : body);
}

// How long a client may take, how many may be connected at once (in all and
// from one address), and how long a connection cut off stays for its answer to arrive.
export const defaultLimits = {
  headersMs: 5000, requestMs: 15000, checkMs: 1000, connections: 128, perClient: 64, lingerMs: 1000,
};

// log, when given, is called once per answered request with
// { path, status, encoding, bytes } (bytes: headers and body as sent).
export function serve(dir, host = '127.0.0.1', port = 0, log = null, limits = {}) {
  const root = fs.realpathSync(path.resolve(dir));
  const lim = { ...defaultLimits, ...limits };
  const server = http.createServer({
    headersTimeout: lim.headersMs, requestTimeout: lim.requestMs, connectionsCheckingInterval: lim.checkMs,
  }, (req, res) => {
    if (log) {
      const socket = req.socket; // answers on one connection follow each other
      res.on('finish', () => {
        const sent = socket.bytesWritten;
        log({ path: req.url, status: res.statusCode, encoding: res.getHeader('content-encoding') || null,
          bytes: sent - (socket.ttSent || 0) });
        socket.ttSent = sent;
      });
    }
    answer(root, req, res).catch((e) => {
      console.error(`serve: ${req.url}: ${e.message}`);
      if (res.headersSent) res.destroy();
      else if (e.busy) res.writeHead(503, { 'Retry-After': '1' }).end();
      else res.writeHead(500).end();
    });
  });
  server.keepAliveTimeout = Math.min(server.keepAliveTimeout, lim.headersMs);
  guard(server, { ...lim, headers: securityHeaders });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      server.off('error', reject);
      server.on('error', (e) => console.error(`serve: ${e.message}`));
      resolve(server);
    });
  });
}

const shown = (a) => (a.family === 'IPv6' || a.address.includes(':') ? `[${a.address}]` : a.address);

if (import.meta.url === `file://${process.argv[1]}`) {
  const [dir, host = '127.0.0.1', port = '8080', ...more] = process.argv.slice(2);
  const first = await serve(dir, host, Number(port));
  const servers = [first];
  for (const h of more) servers.push(await serve(dir, h, first.address().port));
  for (const s of servers) console.log(`serving http://${shown(s.address())}:${s.address().port}/`);
  if (servers.some((s) => !/^(127\.|::1$|::ffff:127\.)/.test(s.address().address))) {
    console.log('Over plain http on a network the game plays, but the browser will not install it or keep\n' +
      'its offline copy: that needs https (or 127.0.0.1 on the device itself). To install it on\n' +
      'a phone, put build/web/ on an https host (see "Publishing the browser game" in README.md).');
  }
}
