// Offline copy of the game. The page registers this worker after its first
// frame, having put the files it loaded into a cache of its own (web.js), so
// installing takes them from there, as a file an older copy already holds
// with the same content, instead of downloading them again. Every file is
// checked against its SHA-256 from the build.
//
// Each release keeps its files in a cache of its own, named by this folder
// and the release, so two builds in two folders of one site, or other apps
// of the site, never touch each other's. A page runs the files of the release
// it started with: every page is recorded with its release, and what it
// fetches later (the digest) comes from that release's cache, even after a
// newer worker took over. A release's cache goes once no page runs it.
const VERSION = '@VERSION@';
const FILES = @FILES@;

const scope = new URL('./', self.location).href;
const pathOf = (url) => new URL(url).href.slice(scope.length).split(/[?#]/)[0] || 'index.html';
// Names of this folder's caches; the same in every release, so a newer worker finds an older one's.
const prefix = `times-tables ${scope} `;
const own = prefix + VERSION;
const pagesCache = prefix + 'pages';
const pageKey = (id) => `${scope}?tt-page=${encodeURIComponent(id)}`;

async function sha256(response) {
  const bytes = await response.clone().arrayBuffer();
  return 'sha256-' + btoa(String.fromCharCode(...new Uint8Array(await crypto.subtle.digest('SHA-256', bytes))));
}

// This folder's caches of other releases.
async function olderCopies() {
  return (await caches.keys()).filter((k) => k.startsWith(prefix) && k !== own && k !== pagesCache);
}

// The same content from an older copy of the game, if one holds it.
async function fromOlderCopy(path) {
  for (const key of await olderCopies()) {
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

// Kept when first asked for, not fetched for the offline copy: the icons (the
// browser takes them when the game is installed). The digest is part of the
// copy: a page fetches it later, and must find its own release's.
const lazyFile = (path) => path.startsWith('icon');

self.addEventListener('install', (e) => {
  e.waitUntil((async () => {
    const cache = await caches.open(own);
    await Promise.all(Object.keys(FILES).map(async (path) => {
      const r = await obtain(path, lazyFile(path));
      if (r && r.ok) await cache.put(scope + path, r);
      else if (!lazyFile(path)) throw new Error(`offline copy: ${path} not to be had`);
    }));
    await self.skipWaiting();
  })());
});

// Page (client id) -> the release it runs, as recorded in pagesCache.
const known = new Map();

async function record(id, release) {
  if (!id) return;
  known.set(id, release);
  await (await caches.open(pagesCache)).put(pageKey(id), new Response(release));
}

// A page none recorded (where the browser does not say which page a
// navigation opens) came to this worker first: it runs this release.
async function releaseOf(id) {
  if (!id) return VERSION;
  if (!known.has(id)) {
    const hit = await (await caches.open(pagesCache)).match(pageKey(id));
    if (hit) known.set(id, await hit.text());
    else await record(id, VERSION);
  }
  return known.get(id);
}

// Drops the caches of releases no open page runs (and, when prune is set, the
// records of closed pages). Caches of an earlier form of this worker, named
// "tt-" and a hash, are taken for this folder's when all they hold is in it.
async function cleanUp(prune) {
  const running = new Set([VERSION]);
  const pages = await caches.open(pagesCache);
  for (const req of await pages.keys()) {
    const id = new URL(req.url).searchParams.get('tt-page') || '';
    if (await self.clients.get(id)) running.add(await (await pages.match(req)).text());
    else if (prune) {
      known.delete(id);
      await pages.delete(req);
    }
  }
  for (const key of await caches.keys()) {
    if (key.startsWith(prefix) && key !== pagesCache && !running.has(key.slice(prefix.length))) await caches.delete(key);
    if (/^tt-[0-9a-f]{16}$/.test(key)) {
      const held = await (await caches.open(key)).keys();
      if (held.length && held.every((r) => r.url.startsWith(scope))) await caches.delete(key);
    }
  }
}

self.addEventListener('activate', (e) => {
  e.waitUntil((async () => {
    await self.clients.claim();
    // Open pages no worker recorded were loaded from the server, whose files
    // this release just found as they are.
    const pages = await caches.open(pagesCache);
    for (const c of await self.clients.matchAll({ type: 'window' })) {
      if (!(await pages.match(pageKey(c.id)))) await record(c.id, VERSION);
    }
    await cleanUp(true);
  })());
});

// Keeps a file of the build the first time the page fetches it (from the
// HTTP cache when it holds this build's content).
async function fetchAndKeep(req, path) {
  if (!FILES[path]) return fetch(req);
  const get = (cache) => fetch(req.url, { integrity: FILES[path], cache });
  try {
    const r = await get('force-cache').catch(() => get('no-cache'));
    if (r.ok) await (await caches.open(own)).put(scope + path, r.clone());
    return r;
  } catch (e) {
    return fetch(req); // another build on the server: passed on, not kept
  }
}

// A page's file from the release it runs; this release's otherwise.
async function answer(e, path) {
  const release = await releaseOf(e.clientId);
  if (release !== VERSION && await caches.has(prefix + release)) {
    const hit = await (await caches.open(prefix + release)).match(scope + path);
    if (hit) return hit;
  }
  return (await (await caches.open(own)).match(scope + path)) || fetchAndKeep(e.request, path);
}

self.addEventListener('fetch', (e) => {
  const req = e.request;
  if (req.method !== 'GET' || !req.url.startsWith(scope)) return;
  const path = pathOf(req.url);
  if (req.mode === 'navigate') {
    // A page opened now runs this release.
    e.waitUntil(record(e.resultingClientId, VERSION).then(() => cleanUp(false)));
    e.respondWith(caches.open(own).then((c) => c.match(scope + path)).then((hit) => hit || fetchAndKeep(req, path)));
    return;
  }
  e.respondWith(answer(e, path));
});
