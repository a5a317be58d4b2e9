// The offline copy keeps to itself: two builds in two folders of one site
// each keep theirs, another app's caches on the site stay, and a page runs
// the files of the release it started with even when a newer worker takes
// over while it runs.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { buildDir, open } from './browser.mjs';
import { Game } from './game.mjs';
import { serve } from './serve.mjs';

const repo = new URL('../..', import.meta.url).pathname;
let dir, srv, url;
before(async () => {
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tt-offline-'));
  fs.mkdirSync(path.join(dir, 'site'));
  srv = await serve(path.join(dir, 'site'), '127.0.0.1', 0);
  url = `http://127.0.0.1:${srv.address().port}/`;
});
after(async () => {
  await new Promise((r) => { srv.close(r); srv.closeAllConnections(); });
  fs.rmSync(dir, { recursive: true, force: true });
});

// Puts a copy of the build (or of another release) at a folder of the site.
function publish(from, folder) {
  const to = path.join(dir, 'site', folder);
  fs.rmSync(to, { recursive: true, force: true });
  fs.cpSync(from, to, { recursive: true });
}

// A second release of the build that differs in the digest library alone,
// with its own worker.
function secondRelease() {
  const to = path.join(dir, 'second');
  fs.cpSync(buildDir, to, { recursive: true });
  const lib = path.join(to, 'digest', 'argon2.js');
  fs.appendFileSync(lib, "\nglobalThis.ttDigestRelease = 'second';\n");
  for (const f of [lib, path.join(to, 'sw.js')]) for (const c of ['.br', '.gz']) fs.rmSync(f + c, { force: true });
  execFileSync('python3', [path.join(repo, 'tools/web-sw.py'), to, path.join(repo, 'src/platform/web/sw.js')]);
  return to;
}

// Loads the game at an address and waits until its offline copy controls the page.
async function start(page, at) {
  const game = new Game(page);
  await game.load(at);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller);
  return game;
}

const cachesOf = (page) => page.evaluate(() => caches.keys());

// Polls an async check in the page until it holds (waitForFunction takes a
// promise for a truthy answer), within a generous limit.
async function until(page, check, arg, what) {
  const end = Date.now() + 30000;
  while (!(await page.evaluate(check, arg))) {
    if (Date.now() > end) throw new Error(`timed out waiting: ${what}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

async function typeCode(game, code) {
  for (const key of code) await game.tap(key, { last: true });
  await game.tap('>');
}

test('two builds in two folders keep their own offline copies; another app\'s caches stay', async () => {
  publish(buildDir, 'a');
  publish(buildDir, 'b');
  const b = await open('phone');
  try {
    const a = await start(b.page, `${url}a/`);
    // Another app's cache, one named as this game's earlier workers named
    // theirs but holding another folder's files, and an earlier copy of /a/.
    await b.page.evaluate(async (site) => {
      await (await caches.open('other-app')).put(`${site}other/data.json`, new Response('{"kept":true}'));
      await (await caches.open('tt-0123456789abcdef')).put(`${site}other/index.html`, new Response('other'));
      await (await caches.open('tt-00000000deadbeef')).put(`${site}a/index.html`, new Response('old copy of /a/'));
      const both = await caches.open('tt-1111111111111111');
      for (const f of ['a/index.html', 'b/index.html']) await both.put(`${site}${f}`, new Response('two folders'));
    }, url);
    const second = await b.context.newPage();
    const other = await start(second, `${url}b/`);
    // Opening /a/ again lets its worker drop what is its own and no longer used.
    await a.reload();
    await b.page.waitForFunction(async () => !(await caches.has('tt-00000000deadbeef')));
    const keys = await cachesOf(b.page);
    assert.ok(['other-app', 'tt-0123456789abcdef', 'tt-1111111111111111'].every((k) => keys.includes(k)), JSON.stringify(keys));
    for (const folder of ['a', 'b']) {
      assert.equal(keys.filter((k) => k.startsWith(`times-tables ${url}${folder}/ tt-`)).length, 1, JSON.stringify(keys));
    }
    assert.equal(await b.page.evaluate(async (site) => (await (await caches.open('other-app'))
      .match(`${site}other/data.json`)).text(), url), '{"kept":true}');

    // Both folders start offline (to their first frame) from their own copies.
    await b.context.setOffline(true);
    for (const [game, folder] of [[a, 'a'], [other, 'b']]) {
      await game.reload();
      assert.equal(await game.page.evaluate(() => navigator.serviceWorker.controller.scriptURL), `${url}${folder}/sw.js`);
    }
  } finally {
    await b.close();
  }
});

test('a page keeps to its release: the digest it fetches after a new worker took over is its own', async () => {
  publish(buildDir, 'game');
  const next = secondRelease();
  const at = `${url}game/`;
  const b = await open('phone');
  try {
    const game = await start(b.page, at);
    // The second release goes up while the page shows the lock question; its
    // worker installs and takes the page over.
    publish(next, 'game');
    const taken = b.page.evaluate(() => new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r)));
    await b.page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await taken;
    await game.tap('YES');
    await b.page.waitForFunction(() => ttWeb.digestReady());
    assert.equal(await b.page.evaluate(() => globalThis.ttDigestRelease), undefined, 'the page runs the new release\'s digest');
    await typeCode(game, '086');
    await game.find('New Game');
    assert.match(await game.settings(), /Enable=1\s*Pass=\$argon2id\$/);

    // A page opened now runs the second release; once the first one's page
    // is closed, its copy goes.
    const fresh = await b.context.newPage();
    const now = new Game(fresh);
    await now.load(at);
    await typeCode(now, '086');
    await now.find('New Game');
    assert.equal(await fresh.evaluate(() => globalThis.ttDigestRelease), 'second');
    assert.equal((await cachesOf(fresh)).filter((k) => k.startsWith(`times-tables ${at} tt-`)).length, 2);
    await b.page.close();
    await now.reload();
    await fresh.waitForFunction(async (s) => (await caches.keys()).filter((k) => k.startsWith(s)).length === 1,
      `times-tables ${at} tt-`);
  } finally {
    await b.close();
  }
});

const ownCopy = async (page, at) => (await cachesOf(page)).find((k) => k.startsWith(`times-tables ${at} tt-`));

test('a spoilt file of the offline copy is dropped and fetched again; no handover stays; offline with a query', async () => {
  publish(buildDir, 'spoilt');
  const at = `${url}spoilt/`;
  const b = await open('phone');
  try {
    const game = await start(b.page, at);
    // What the page handed over for the install goes once the worker runs.
    await until(b.page, async (k) => !(await caches.has(k)), `times-tables ${at} handover`, 'the handover removed');
    const copy = await ownCopy(b.page, at);
    await b.page.evaluate(async ([c, f]) => {
      await (await caches.open(c)).put(f, new Response('export const spoilt = (', { headers: { 'Content-Type': 'text/javascript' } }));
    }, [copy, `${at}web.js`]);
    await game.reload();
    await game.find('NO');
    const kept = await b.page.evaluate(async ([c, f]) => (await (await caches.open(c)).match(f))?.text(), [copy, `${at}web.js`]);
    assert.equal(kept, fs.readFileSync(path.join(buildDir, 'web.js'), 'utf8'), 'the copy holds the build\'s web.js again');

    await b.context.setOffline(true);
    await game.load(`${at}index.html?x=1`);
    await game.find('NO');
  } finally {
    await b.close();
  }
});

test('at the top of a site the offline copy removes only caches it made', async () => {
  const top = path.join(dir, 'top');
  fs.rmSync(top, { recursive: true, force: true });
  fs.cpSync(buildDir, top, { recursive: true });
  fs.cpSync(buildDir, path.join(top, 'a'), { recursive: true });
  const site = await serve(top, '127.0.0.1', 0);
  const u = `http://127.0.0.1:${site.address().port}/`;
  const b = await open('phone');
  try {
    await start(b.page, `${u}a/`);
    const folderCopy = await ownCopy(b.page, `${u}a/`);
    const theirs = ['tt-2222222222222222', `times-tables ${u} shared-notes`, 'other-app'];
    const ours = ['tt-3333333333333333', `times-tables ${u} tt-0000000000000000`];
    await b.page.evaluate(async ([top, theirs, ours]) => {
      const put = async (name, files) => {
        const c = await caches.open(name);
        for (const f of files) await c.put(top + f, new Response(f));
      };
      // Theirs: an earlier form's copy of two folders, a cache merely named like ours, another app's.
      await put(theirs[0], ['index.html', 'a/index.html']);
      await put(theirs[1], ['notes.json']);
      await put(theirs[2], ['index.html']);
      // Ours: an earlier form's copy of the top folder, and a release of it no page runs.
      await put(ours[0], ['index.html', 'web.js', 'fonts/x.woff2']);
      await put(ours[1], ['index.html']);
    }, [u, theirs, ours]);
    const page = await b.context.newPage();
    await start(page, u);
    await until(page, async (names) => (await Promise.all(names.map((n) => caches.has(n)))).every((h) => !h), ours,
      'the top folder\'s own caches removed');
    const keys = await cachesOf(page);
    for (const k of [...theirs, folderCopy, `times-tables ${u}a/ pages`]) assert.ok(keys.includes(k), `${k} kept: ${JSON.stringify(keys)}`);
    for (const k of ours) assert.ok(!keys.includes(k), `${k} removed: ${JSON.stringify(keys)}`);
  } finally {
    await b.close();
    await new Promise((r) => { site.close(r); site.closeAllConnections(); });
  }
});

test('a page opened once more after a failed load (tt-retry) is served by the server, offline by the copy', async () => {
  publish(buildDir, 'retry');
  const log = [];
  const logged = await serve(path.join(dir, 'site'), '127.0.0.1', 0, (r) => log.push(r.path));
  const at = `http://127.0.0.1:${logged.address().port}/retry/`;
  const b = await open('phone');
  try {
    const game = await start(b.page, at);
    const fetched = async (where) => {
      log.length = 0;
      await game.load(where);
      return ['web.js', 'render.js', 'tt.wasm'].filter((f) => log.includes(`/retry/${f}`));
    };
    assert.deepEqual(await fetched(at), [], 'an ordinary start comes from the copy');
    assert.deepEqual(await fetched(`${at}?tt-retry=1`), ['web.js', 'render.js', 'tt.wasm']);
    await b.context.setOffline(true);
    await game.load(`${at}?tt-retry=1`);
    await game.find('NO');
  } finally {
    await b.close();
    await new Promise((r) => { logged.close(r); logged.closeAllConnections(); });
  }
});
