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
// newer worker took over. A release's cache goes once no page runs it; only
// caches this worker makes are ever removed, each by its exact name.
//
// What is served from a copy is checked against the release's SHA-256 list
// (kept in the copy) each time: a spoilt file is dropped and fetched again.
// A page opened again after a file would not load (notice.js puts tt-retry in
// its address) is served from the server, and what comes with the build's
// content replaces the copy's.
const VERSION = '@VERSION@';
const FILES = @FILES@;

const scope = new URL('./', self.location).href;
const pathOf = (url) => new URL(url).href.slice(scope.length).split(/[?#]/)[0] || 'index.html';
// Names of this folder's caches; the same in every release, so a newer worker finds an older one's.
const prefix = `times-tables ${scope} `;
const own = prefix + VERSION;
const pagesCache = prefix + 'pages';
const handoverCache = prefix + 'handover'; // web.js's, for the first install
// The release whose copy a cache of this folder is, by its exact name; null for any other cache.
const releaseOfCache = (key) => {
  const rest = key.startsWith(prefix) ? key.slice(prefix.length) : '';
  return /^tt-[0-9a-f]{16}$/.test(rest) ? rest : null;
};
const pageKey = (id) => `${scope}?tt-page=${encodeURIComponent(id)}`;
const listKey = `${scope}?tt-files`; // a release's SHA-256 list, in its own cache

const sha256Of = async (bytes) =>
  'sha256-' + btoa(String.fromCharCode(...new Uint8Array(await crypto.subtle.digest('SHA-256', bytes))));
const sha256 = async (response) => sha256Of(await response.clone().arrayBuffer());

// This folder's caches of other releases, and what the page handed over.
async function olderCopies() {
  return (await caches.keys()).filter((k) => k === handoverCache || (k !== own && releaseOfCache(k)));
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
    await cache.put(listKey, new Response(JSON.stringify(FILES)));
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
// records of closed pages) and the page's handover. A cache of an earlier form
// of this worker, named "tt-" and a hash, goes when it holds this folder's
// page and nothing but files of this folder's build (at the top of a site, an
// app in a folder below keeps its own).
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
    const release = releaseOfCache(key);
    if ((release && !running.has(release)) || key === handoverCache) await caches.delete(key);
    else if (/^tt-[0-9a-f]{16}$/.test(key) && await earlierForm(key)) await caches.delete(key);
  }
}

const folders = new Set(Object.keys(FILES).filter((p) => p.includes('/')).map((p) => p.split('/')[0]));
async function earlierForm(key) {
  const held = (await (await caches.open(key)).keys()).map((r) => r.url);
  const ours = (url) => url.startsWith(scope) && !/[?#]/.test(url) &&
    (!url.slice(scope.length).includes('/') || folders.has(url.slice(scope.length).split('/')[0]));
  return held.includes(scope + 'index.html') && held.every(ours);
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

// A release's SHA-256 list: this one's, or the one kept in an older release's copy.
const lists = new Map([[VERSION, FILES]]);
async function listOf(release) {
  if (!lists.has(release)) {
    const hit = await (await caches.open(prefix + release)).match(listKey);
    let list = null;
    try {
      list = hit ? JSON.parse(await hit.text()) : null;
    } catch (e) {
      // unreadable: that copy's files are served unchecked, as before lists were kept
    }
    lists.set(release, list);
  }
  return lists.get(release);
}

// A release's copy of a file if it holds the release's content; a spoilt one
// is dropped (and null returned, so it is fetched again).
async function checked(release, path) {
  const cache = await caches.open(prefix + release);
  const hit = await cache.match(scope + path);
  if (!hit) return null;
  const list = await listOf(release);
  if (!list) return hit;
  const bytes = await hit.arrayBuffer();
  if (list[path] && await sha256Of(bytes) === list[path]) {
    return new Response(bytes, { status: hit.status, statusText: hit.statusText, headers: hit.headers });
  }
  console.warn(`times-tables: offline copy: ${path} was spoilt; fetched again`);
  await cache.delete(scope + path);
  return null;
}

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

// A page opened again after a file would not load: the server's file (with
// this build's content it replaces the copy's); the copy where the server
// has none or another build's.
const retryMark = 'tt-retry';
const retrying = async (url, id) => new URL(url).searchParams.has(retryMark) ||
  (!!id && new URL((await self.clients.get(id))?.url || scope).searchParams.has(retryMark));

async function fromServer(req, path) {
  try {
    const r = await fetch(req.url, { cache: 'no-cache', ...(FILES[path] ? { integrity: FILES[path] } : {}) });
    if (!r.ok) return (await checked(VERSION, path)) || r;
    if (FILES[path]) await (await caches.open(own)).put(scope + path, r.clone());
    return r;
  } catch (e) {
    const hit = await checked(VERSION, path);
    if (hit) return hit;
    throw e;
  }
}

// A page's file from the release it runs; this release's otherwise.
async function answer(e, path) {
  const release = await releaseOf(e.clientId);
  if (await retrying(e.request.url, e.clientId)) return fromServer(e.request, path);
  if (release !== VERSION && await caches.has(prefix + release)) {
    const hit = await checked(release, path);
    if (hit) return hit;
  }
  return (await checked(VERSION, path)) || fetchAndKeep(e.request, path);
}

self.addEventListener('fetch', (e) => {
  const req = e.request;
  if (req.method !== 'GET' || !req.url.startsWith(scope)) return;
  const path = pathOf(req.url);
  if (req.mode === 'navigate') {
    // A page opened now runs this release.
    e.waitUntil(record(e.resultingClientId, VERSION).then(() => cleanUp(false)));
    e.respondWith(new URL(req.url).searchParams.has(retryMark) ? fromServer(req, path)
      : checked(VERSION, path).then((hit) => hit || fetchAndKeep(req, path)));
    return;
  }
  e.respondWith(answer(e, path));
});
