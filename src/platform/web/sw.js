// Offline copy of the game. The page registers this worker after its first
// frame, having put the files it loaded into a cache of its own (web.js), so
// installing takes them from there, as a file an older copy already holds
// with the same content, instead of downloading them again. Every file is
// checked against its SHA-256 from the build.
const VERSION = '@VERSION@';
const FILES = @FILES@;

const scope = new URL('./', self.location).href;
const pathOf = (url) => new URL(url).href.slice(scope.length).split(/[?#]/)[0] || 'index.html';

async function sha256(response) {
  const bytes = await response.clone().arrayBuffer();
  return 'sha256-' + btoa(String.fromCharCode(...new Uint8Array(await crypto.subtle.digest('SHA-256', bytes))));
}

// The same content from an older copy of the game, if one holds it.
async function fromOlderCopy(path) {
  for (const key of await caches.keys()) {
    if (key === VERSION) continue;
    const hit = await (await caches.open(key)).match(scope + path);
    if (hit && await sha256(hit) === FILES[path]) return hit;
  }
  return null;
}

// A file with the build's content: an older copy's (or what the page handed
// over), or, when lazy is false, the HTTP cache's or the server's. Null if
// not to be had. (A lazy file is not asked for even from the HTTP cache: a
// worker's only-if-cached reaches the server in WebKit.)
async function obtain(path, lazy) {
  const older = await fromOlderCopy(path);
  if (older || lazy) return older;
  const url = path === 'index.html' ? scope : scope + path;
  const integrity = FILES[path];
  try {
    return await fetch(url, { cache: 'force-cache', mode: 'same-origin', integrity });
  } catch (e) {
    return fetch(url, { cache: 'no-cache', integrity }); // revalidates: the HTTP cache held another build
  }
}

// Kept when the page first fetches them, not fetched for the offline copy:
// the digest (the page fetches it once the main menu shows) and the icons
// (the browser takes them when the game is installed).
const lazyFile = (path) => path.startsWith('digest/') || path.startsWith('icon');

self.addEventListener('install', (e) => {
  e.waitUntil((async () => {
    const cache = await caches.open(VERSION);
    await Promise.all(Object.keys(FILES).map(async (path) => {
      const r = await obtain(path, lazyFile(path));
      if (r && r.ok) await cache.put(scope + path, r);
      else if (!lazyFile(path)) throw new Error(`offline copy: ${path} not to be had`);
    }));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== VERSION).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// Keeps a file of the build the first time the page fetches it (from the
// HTTP cache when it holds this build's content).
async function fetchAndKeep(req, path) {
  if (!FILES[path]) return fetch(req);
  const get = (cache) => fetch(req.url, { integrity: FILES[path], cache });
  try {
    const r = await get('force-cache').catch(() => get('no-cache'));
    if (r.ok) await (await caches.open(VERSION)).put(scope + path, r.clone());
    return r;
  } catch (e) {
    return fetch(req); // another build on the server: passed on, not kept
  }
}

self.addEventListener('fetch', (e) => {
  const req = e.request;
  if (req.method !== 'GET' || !req.url.startsWith(scope)) return;
  const path = pathOf(req.url);
  e.respondWith(caches.open(VERSION)
    .then((c) => c.match(scope + path))
    .then((hit) => hit || fetchAndKeep(req, path)));
});
