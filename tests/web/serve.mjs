// A small static file server for the browser build (make serve and the
// browser tests). Usage: node serve.mjs DIR [HOST] [PORT]; port 0 picks a
// free one. Prints "serving http://HOST:PORT/" once listening.
//
// It answers as a static host should for the game: the build's precompressed
// copy (FILE.br, FILE.gz) when the browser accepts that encoding, the right
// Content-Type, Vary: Accept-Encoding, and an ETag per file and encoding with
// Cache-Control: no-cache, so a repeat visit revalidates each file (304) and
// never downloads an unchanged one again.
import http from 'node:http';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

export const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.woff2': 'font/woff2', '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
};

// Encodings in the order preferred, with the suffix of their copies.
const encodings = [['br', '.br'], ['gzip', '.gz']];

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

const tags = new Map(); // file -> { mtimeMs, size, tag }
function etagOf(file, stat) {
  const known = tags.get(file);
  if (known && known.mtimeMs === stat.mtimeMs && known.size === stat.size) return known.tag;
  const tag = crypto.createHash('sha256').update(fs.readFileSync(file)).digest('base64url').slice(0, 22);
  tags.set(file, { mtimeMs: stat.mtimeMs, size: stat.size, tag });
  return tag;
}

function matches(ifNoneMatch, etag) {
  if (!ifNoneMatch) return false;
  return ifNoneMatch.split(',').some((t) => t.trim().replace(/^W\//, '') === etag || t.trim() === '*');
}

function statFile(file) {
  try {
    const s = fs.statSync(file);
    return s.isFile() ? s : null;
  } catch {
    return null;
  }
}

// log, when given, is called once per answered request with
// { path, status, encoding, bytes } (bytes: headers and body as sent).
export function serve(dir, host = '127.0.0.1', port = 0, log = null) {
  const root = path.resolve(dir);
  const server = http.createServer((req, res) => {
    if (log) {
      const socket = req.socket; // answers on one connection follow each other
      res.on('finish', () => {
        const sent = socket.bytesWritten;
        log({ path: req.url, status: res.statusCode, encoding: res.getHeader('content-encoding') || null,
          bytes: sent - (socket.ttSent || 0) });
        socket.ttSent = sent;
      });
    }
    let rel;
    try {
      rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.join(root, path.normalize(rel));
    const stat = file.startsWith(root + path.sep) && (req.method === 'GET' || req.method === 'HEAD') ? statFile(file) : null;
    if (!stat) {
      res.writeHead(404).end();
      return;
    }
    const ok = accepted(req.headers['accept-encoding']);
    let body = file, bodyStat = stat, encoding = null;
    for (const [name, suffix] of encodings) {
      const s = ok.has(name) && statFile(file + suffix);
      if (s) {
        [body, bodyStat, encoding] = [file + suffix, s, name];
        break;
      }
    }
    const etag = `"${etagOf(file, stat)}${encoding ? '-' + encoding : ''}"`;
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      ETag: etag,
      Vary: 'Accept-Encoding',
    };
    if (encoding) headers['Content-Encoding'] = encoding;
    for (const [k, v] of Object.entries(headers)) res.setHeader(k, v);
    if (matches(req.headers['if-none-match'], etag)) {
      res.writeHead(304).end();
      return;
    }
    res.setHeader('Content-Length', bodyStat.size);
    res.writeHead(200);
    if (req.method === 'HEAD') res.end();
    else fs.createReadStream(body).pipe(res);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [dir, host = '127.0.0.1', port = '8080'] = process.argv.slice(2);
  const server = await serve(dir, host, Number(port));
  const a = server.address();
  const name = a.family === 'IPv6' || a.address.includes(':') ? `[${a.address}]` : a.address;
  console.log(`serving http://${name}:${a.port}/`);
  if (!/^(127\.|::1$|::ffff:127\.)/.test(a.address)) {
    console.log('Over plain http on a network the game plays, but the browser will not install it or keep\n' +
      'its offline copy: that needs https (or 127.0.0.1 on the device itself). To install it on\n' +
      'a phone, put build/web/ on an https host (see "Publishing the browser game" in README.md).');
  }
}
