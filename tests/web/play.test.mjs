// The browser game in headless Chromium on a phone and a tablet, played by
// taps as a child plays it; settings kept across reloads; offline play.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { buildLinks, devices, server } from './browser.mjs';
import { settingsKey, sounds, whiteish } from './game.mjs';
import { declineLock, withGame } from './session.mjs';

let srv;
before(async () => { srv = await server(); });
after(async () => { if (srv) await srv.close(); });

for (const device of ['phone', 'tablet']) {
  test(`${device}: a child plays the endless game by taps`, async () => {
    await withGame(device, async (game, page) => {
      const requests = [];
      page.on('request', (r) => requests.push(r.url()));
      await game.load(srv.url);

      // The canvas covers the portrait viewport at device resolution, and the
      // game sees that size unswapped (its GUI layer follows W / H).
      const d = devices[device];
      const f = await game.frame();
      assert.equal(f.canvasWidth, Math.round(d.viewport.width * d.deviceScaleFactor));
      assert.equal(f.canvasHeight, Math.round(d.viewport.height * d.deviceScaleFactor));
      assert.ok(Math.abs(f.guiWidth - 3840 * f.canvasWidth / f.canvasHeight) < 1e-6);
      assert.equal(f.guiHeight, 3840);

      // The intro ends in the lock set-up question; its answer box shows white text on colour.
      const no = await game.find('NO');
      const inBox = await game.colours(no);
      assert.ok(inBox.some(whiteish) && inBox.some((c) => !whiteish(c)), `colours ${inBox}`);
      await declineLock(game);
      assert.match(await game.settings(), /\[Parent\]\s*Enable=2/);

      await game.tap('New Game');
      for (const label of ['Choice', 'Small multiplier', 'Endless game', 'Start']) await game.tap(label);

      // Right answer: +1 point and the correct sound; then a wrong one: back to 0.
      const q = await game.find(/^\d+ x \d+= \?$/);
      const [a, b] = q.text.match(/\d+/g).map(Number);
      await game.tap(String(a * b), { last: true });
      let texts = await game.texts();
      assert.equal(texts[1], '1', `score after a right answer: ${texts}`);
      assert.ok((await game.sounds()).includes(sounds.correct));

      const next = (await game.find(/^\d+ x \d+= \?$/)).text.match(/\d+/g).map(Number);
      const offers = texts.slice(texts.findIndex((t) => /= \?$/.test(t)) + 1);
      const wrong = offers.find((t) => /^\d+$/.test(t) && Number(t) !== next[0] * next[1]);
      await game.tap(wrong, { last: true });
      texts = await game.texts();
      assert.equal(texts[1], '0', `score after a wrong answer: ${texts}`);
      assert.ok((await game.sounds()).includes(sounds.wrong));
      assert.equal(await page.evaluate(() => ttWeb.audioState()), 'running');

      // Nothing left the machine's own server (the pictures are the page's own blobs).
      assert.deepEqual(requests.filter((u) => !u.startsWith(srv.url) && !u.startsWith(`blob:${srv.url}`)), []);
    });
  });
}

test('landscape window: a centred portrait area, played with the mouse; links open apart', async () => {
  await withGame('landscape', async (game, page, context) => {
    await game.load(srv.url);
    const box = await page.evaluate(() => {
      const r = document.getElementById('game').getBoundingClientRect();
      return { x: r.left, w: r.width, h: r.height };
    });
    const { width, height } = devices.landscape.viewport;
    assert.ok(Math.abs(box.h - height) < 1 && Math.abs(box.w - height * height / width) < 1, JSON.stringify(box));
    assert.ok(Math.abs(box.x - (width - box.w) / 2) < 1);
    await declineLock(game);

    // A link opens in a new tab that cannot reach the game. Its page is
    // answered here, so nothing leaves the machine.
    const outside = [];
    await context.route((u) => !u.href.startsWith(srv.url), (r) => {
      outside.push(r.request().url());
      return r.fulfill({ contentType: 'text/html', body: '<!doctype html><title>store</title>' });
    });
    // A build given no address has no button for it.
    const { rate } = buildLinks();
    if (!rate) {
      await game.find('Adjust colors');
      assert.ok(!(await game.texts()).includes('Rate this app'));
      return;
    }
    const popup = context.waitForEvent('page');
    await game.tap('Rate this app');
    const tab = await popup;
    await tab.waitForLoadState();
    assert.equal(await tab.evaluate(() => window.opener), null);
    assert.ok(outside.includes(rate), JSON.stringify(outside));
    assert.ok(!page.isClosed() && page.url().startsWith(srv.url));
  }, { mouse: true });
});

test('a reload keeps the language and the lock; the code is kept only as a digest', async () => {
  await withGame('phone', async (game) => {
    await game.load(srv.url);
    await game.tap('YES');
    for (const key of ['1', '2', '3']) await game.tap(key, { last: true });
    await game.tap('>');
    await game.find('New Game');
    await game.tap('Settings');
    await game.tap('Language: English');
    await game.tap('Zpět');
    await game.find('Nová hra');
    const stored = await game.settings();
    assert.match(stored, /Pass=\$argon2id\$v=19\$m=8192,t=2,p=1\$/);
    assert.doesNotMatch(stored, /Pass=123\b/);
    assert.match(stored, /Language=1/);

    await game.reload();
    // The lock now asks for the code; a wrong one keeps it shut, the right one opens.
    await game.find('>');
    for (const key of ['1', '2', '4']) await game.tap(key, { last: true });
    await game.tap('>');
    assert.ok(!(await game.texts()).includes('Nová hra'));
    for (let i = 0; i < 3; i++) await game.tap('<');
    for (const key of ['1', '2', '3']) await game.tap(key, { last: true });
    await game.tap('>');
    await game.find('Nová hra');
  });
});

test('a broken settings text gives the defaults', async () => {
  await withGame('phone', async (game, page, context) => {
    await context.addInitScript((k) => {
      localStorage.setItem(k, '[Language\nLanguage=zz\n[Parent]\nEnable=1\n');
    }, settingsKey);
    await game.load(srv.url);
    await declineLock(game); // English, lock not set up: the defaults
  });
});

test('after the first visit the game opens with no network', async () => {
  await withGame('phone', async (game, page) => {
    const local = await server();
    await game.load(local.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await declineLock(game);
    await local.close();
    await game.reload();
    // Declined before going offline: straight to the main menu.
    await game.find('New Game');
    assert.ok(!(await game.texts()).includes('NO'));
    assert.match(await game.settings(), /Enable=2/);
  });
});
