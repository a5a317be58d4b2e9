// Starting the browser game: what a first and a repeat visit send over the
// wire, the lock-code digest kept off the start path yet there offline, a
// reason on the page wherever the game cannot start, and the page's basics.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { buildDir, open, server } from './browser.mjs';
import { Game, settingsKey } from './game.mjs';
import { declineLock, withGame } from './session.mjs';
import { scaled } from './time.mjs';

const log = [];
let srv;
before(async () => { srv = await server((r) => log.push(r)); });
after(async () => { if (srv) await srv.close(); });

const kib = (answers) => answers.reduce((s, r) => s + r.bytes, 0) / 1024;
const isDigest = (r) => r.path.startsWith('/digest/');

async function typeCode(game, code) {
  for (const key of code) await game.tap(key, { last: true });
  await game.tap('>');
}

test('first visit: each file once and compressed, the digest after the start; repeat visit and offline', async () => {
  await withGame('phone', async (game, page, context) => {
    log.length = 0;
    await game.load(srv.url);
    await game.find('NO');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await game.frames(30);
    // The digest is no part of the start: the offline copy takes it after the first frame.
    const start = log.map((r, i) => (['/', '/tt.wasm', '/tt.js', '/web.js'].includes(r.path) || r.path.startsWith('/fonts/') ? i : -1));
    const firstDigest = log.findIndex(isDigest);
    assert.ok(firstDigest === -1 || firstDigest > Math.max(...start), JSON.stringify(log.map((r) => r.path)));
    await declineLock(game);
    await page.waitForFunction(() => ttWeb.digestReady());
    await page.waitForTimeout(500); // the offline copy keeps what the page fetched
    const first = [...log];
    const paths = first.map((r) => r.path);
    assert.deepEqual(paths.filter((p, i) => paths.indexOf(p) !== i), [], 'no file fetched twice');
    assert.ok(kib(first) <= 500, `first visit ${kib(first).toFixed(1)} KiB`);
    for (const f of ['/tt.wasm', '/tt.js', '/', '/web.js']) {
      assert.equal(first.find((r) => r.path === f)?.encoding, 'br', `${f} is sent compressed`);
    }

    log.length = 0;
    await game.reload();
    await game.find('New Game');
    assert.ok(kib(log) <= 20, `repeat visit ${kib(log).toFixed(1)} KiB: ${JSON.stringify(log)}`);

    // Offline, the lock is set up (the digest comes from the offline copy),
    // and the next start demands and accepts the code.
    await context.setOffline(true);
    await game.reload();
    await game.tap('Settings');
    await game.tap('Back');
    const [lock] = await game.sprites('kestro_lock');
    await game.tapAt(lock.x, lock.y);
    await game.tap('YES');
    await typeCode(game, '086');
    await game.find('New Game');
    assert.match(await game.settings(), /Enable=1\s*Pass=\$argon2id\$/);
    await game.reload();
    await typeCode(game, '086');
    await game.find('New Game');
  });
});

test('a lock set up by the desktop or by the earlier browser build still opens', async () => {
  const stored = {
    desktop: '$argon2id$v=19$m=8192,t=2,p=1$0Cap/NKdpuYe3VYGnANaIg$silRujahyuA8Hb0aHtNBVHl31wbfnOxIwQerwT1q1jk',
    'earlier build': '$argon2id$v=19$m=8192,t=2,p=1$uHqoBAn8HEQLuRSo61O5ag$lhFc7+w/jylaj1q0WI0TNBkZrovgb8EWgB9AB7OP5y4',
  };
  for (const [by, pass] of Object.entries(stored)) {
    await withGame('phone', async (game, page, context) => {
      await context.addInitScript(([k, v]) => {
        if (!localStorage.getItem(k)) localStorage.setItem(k, v);
      }, [settingsKey, `[Parent]\nEnable=1\nPass=${pass}\n`]);
      await game.load(srv.url);
      await typeCode(game, '043');
      assert.ok(!(await game.texts()).includes('New Game'), `${by}: a wrong code opened`);
      for (let i = 0; i < 3; i++) await game.tap('<');
      await typeCode(game, '042');
      await game.find('New Game');
    });
  }
});

// A code confirmed before the library is there would be lost (set up) or
// refused (checked): the tap waits for it.
test('a code set up while the digest is still loading waits for it, then is stored', async () => {
  const b = await open('phone', { serviceWorkers: 'block' });
  try {
    let release, asked = false;
    const held = new Promise((r) => { release = r; });
    await b.page.route('**/digest/argon2.js', async (route) => { asked = true; await held; await route.continue(); });
    const game = new Game(b.page);
    await game.load(srv.url);
    await game.find('YES');
    await game.frames(30);
    assert.ok(!asked, 'without the offline copy the page asks for the digest once a keypad opens, not before');
    await game.tap('YES');
    await typeCode(game, '086');
    await game.frames(30);
    assert.ok(!(await game.texts()).includes('New Game'), 'the set-up page closed without storing the code');
    release();
    await b.page.waitForFunction(() => ttWeb.digestReady());
    await game.tap('>');
    await game.find('New Game');
    assert.match(await game.settings(), /Enable=1\s*Pass=\$argon2id\$/);
  } finally {
    await b.close();
  }
});

// The digest comes from the server once (no offline copy): a first load that
// fails is tried again, and the lock is then set up as ever.
test('a first digest load that fails is tried again, and the code is then stored', async () => {
  const b = await open('phone', { serviceWorkers: 'block' });
  try {
    let asked = 0;
    await b.page.route('**/digest/argon2.js', (route) => (++asked === 1 ? route.abort() : route.continue()));
    const game = new Game(b.page);
    await game.load(srv.url);
    await game.tap('YES'); // the keypad asks for the digest while it shows
    await b.page.waitForFunction(() => ttWeb.digestReady(), null, { timeout: 30000 });
    assert.ok(asked >= 2, `the digest asked for ${asked} times`);
    await typeCode(game, '086');
    await game.find('New Game');
    assert.match(await game.settings(), /Enable=1\s*Pass=\$argon2id\$/);
  } finally {
    await b.close();
  }
});

// Opens the page with the given browser set-up and returns the text shown
// above the canvas; where a file would not load, the text the page shows
// once it has tried once more (its address then says tt-retry).
async function notice(options, prepare = async () => {}, retried = false) {
  const b = await open('phone', options);
  try {
    await prepare(b.page, b.context);
    await b.page.goto(srv.url);
    if (retried) await b.page.waitForURL(/[?&]tt-retry=1/, { timeout: 10000 });
    const box = b.page.locator('.notice').first();
    await box.waitFor({ state: 'visible', timeout: scaled(10000) });
    return { text: await box.innerText(), lang: await box.getAttribute('lang') ?? await b.page.locator('.notice p').first().getAttribute('lang') };
  } finally {
    await b.close();
  }
}

// Answers a file of the build with its first half only, as a connection cut
// short or a file still being copied leaves it (times: how many times; then the whole file).
async function cutShort(page, file, times = Infinity) {
  let left = times;
  await page.route(`**/${file}`, async (route) => {
    if (left-- <= 0) return route.continue();
    const body = fs.readFileSync(path.join(buildDir, file));
    return route.fulfill({ status: 200, contentType: 'text/javascript', body: body.subarray(0, body.length >> 1) });
  });
}

const chosen = (index) => (p) => p.addInitScript(([k, v]) => localStorage.setItem(k, v),
  [settingsKey, `[Language]\nLanguage=${index}\nManualSave=1\n`]);

test('where the game cannot start, the page says why, in the game\'s or the browser\'s language', async () => {
  const cases = [
    { name: 'no WebAssembly', options: {}, prepare: (p) => p.addInitScript(() => { delete globalThis.WebAssembly; }),
      want: /needs WebAssembly/ },
    { name: 'no WebAssembly, Czech browser', options: { locale: 'cs-CZ' },
      prepare: (p) => p.addInitScript(() => { delete globalThis.WebAssembly; }), want: /potřebuje WebAssembly/, lang: 'cs' },
    { name: 'WebAssembly without exceptions (a browser before 2022)', options: {},
      prepare: (p) => p.addInitScript(() => { WebAssembly.validate = () => false; }), want: /too old for the game/ },
    { name: 'tt.wasm fails to load', options: {}, prepare: (p) => p.route('**/tt.wasm', (r) => r.abort()),
      want: /could not be loaded/, retried: true },
    { name: 'a module fails to load', options: {}, prepare: (p) => p.route('**/render.js', (r) => r.abort()),
      want: /could not be loaded/, retried: true },
    { name: 'a module cut short', options: {}, prepare: (p) => cutShort(p, 'render.js'),
      want: /could not be loaded/, lang: 'en', retried: true },
    { name: 'web.js cut short, Ukrainian browser', options: { locale: 'uk-UA' }, prepare: (p) => cutShort(p, 'web.js'),
      want: /Не вдалося завантажити гру/, lang: 'uk', retried: true },
    { name: 'tt.js cut short, German chosen in the game on a French browser', options: { locale: 'fr-FR' },
      prepare: async (p) => { await chosen(2)(p); await cutShort(p, 'tt.js'); },
      want: /Das Spiel konnte nicht geladen werden/, lang: 'de', retried: true },
    { name: 'JavaScript off', options: { javaScriptEnabled: false }, want: /needs JavaScript/ },
  ];
  for (const c of cases) {
    const shown = await notice(c.options, c.prepare, c.retried);
    assert.match(shown.text, c.want, c.name);
    if (c.lang) assert.equal(shown.lang, c.lang, c.name);
  }
});

test('a script cut short once: the page tries once more by itself and the game starts', async () => {
  const b = await open('phone');
  try {
    await cutShort(b.page, 'web.js', 1);
    const game = new Game(b.page);
    await b.page.goto(srv.url);
    await b.page.waitForURL(/[?&]tt-retry=1/, { timeout: 10000 });
    await b.page.waitForFunction(() => globalThis.ttWeb && (ttWeb.frames > 0 || ttWeb.failed));
    assert.equal(await b.page.evaluate(() => ttWeb.failed), null);
    await b.page.evaluate(() => { ttWeb.probe.on = true; });
    await game.find('NO');
  } finally {
    await b.close();
  }
});

test('blocked storage: a note on the page, the game plays, the lock page promises no next start', async () => {
  const b = await open('phone', { prefs: { profile: { default_content_setting_values: { cookies: 2 } } } });
  try {
    const game = new Game(b.page);
    await game.load(srv.url);
    assert.match(await b.page.locator('#tt-notice-storage').innerText(), /does not let the game keep/);
    await game.find('DO YOU WANT TO SETUP PARENT APPROVAL?');
    assert.ok(!(await game.texts()).includes('NEXT GAME START WILL REQUIRE YOUR PASSWORD!'));
    await declineLock(game);
    await game.tap('New Game');
    await game.find('Start');
  } finally {
    await b.close();
  }
});

test('page basics: a named canvas, lang follows the game language, the manifest has an id', async () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(buildDir, 'manifest.webmanifest'), 'utf8'));
  assert.ok(manifest.id);
  await withGame('phone', async (game, page) => {
    await game.load(srv.url);
    assert.ok(await page.locator('canvas').getAttribute('aria-label'));
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    await declineLock(game);
    await game.tap('Settings');
    await game.tap('Language: English');
    await game.find('Zpět');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'cs');
    await game.reload();
    await game.find('Nová hra');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'cs');
  });
});

test('the page runs under the strict policy, and what the policy refuses is caught', async () => {
  const b = await open('phone');
  try {
    const game = new Game(b.page);
    const answer = await b.page.goto(srv.url);
    assert.match(answer.headers()['content-security-policy'], /script-src 'self' 'wasm-unsafe-eval';.*object-src 'none'/);
    await game.load(srv.url);
    const html = fs.readFileSync(path.join(buildDir, 'index.html'), 'utf8');
    assert.doesNotMatch(html, /<script(?![^>]*\ssrc=)[^>]*>|<style|\sstyle=|\son[a-z]+=/i, 'inline code in index.html');
    // An inline style and script added to the page are refused and reported.
    await b.page.evaluate(() => {
      const s = document.createElement('script');
      s.textContent = 'window.ttInline = 1';
      document.head.append(s);
    });
    await game.frames(2);
    assert.equal(await b.page.evaluate(() => window.ttInline), undefined);
    assert.ok(b.violations.some((v) => /script-src/.test(v)), JSON.stringify(b.violations));
    b.violations.length = 0;
  } finally {
    await b.close();
  }
});
