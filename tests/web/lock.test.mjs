// The parental lock in the browser as a parent meets it: a lock set in one tab
// holds in a tab opened before it, wrong codes make the keypad wait (a reload
// does not skip it, nor another tab), the code pages say how to clear a
// forgotten code, a set lock asks the browser to keep the site's data, another
// tab clearing that data clears the lock, storage refusing the code is told,
// and every text of the lock pages is large enough to read on a phone.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { server } from './browser.mjs';
import { Game, settingsKey } from './game.mjs';
import { withGame } from './session.mjs';
import { scaled } from './time.mjs';

let srv;
before(async () => { srv = await server(); });
after(async () => { if (srv) await srv.close(); });

const triesKey = 'times-tables/lock-tries';
const forgot = "Forgot the password? Clear this site's data in the browser settings.";
const waitNote = 'TOO MANY WRONG TRIES. PLEASE WAIT.';
// The stored count's first line (the end of its wait follows on the next).
const storedCount = (game) => game.page.evaluate((k) => (localStorage.getItem(k) ?? '').split('\n')[0], triesKey);

async function typeCode(game, code) {
  for (const key of code) await game.tap(key, { last: true });
  await game.tap('>');
}

// The tab a parent looks at: the browser draws frames for the tab in front.
async function inFront(game) {
  await game.page.bringToFront();
  return game;
}

async function pressLockIcon(game) {
  const [lock] = await game.sprites('kestro_lock');
  await game.tapAt(lock.x, lock.y);
}

// A line box of 60 px of the phone's 2402 holds capitals of about 2 mm.
async function smallTexts(game) {
  const texts = await game.boxes();
  return texts.map((t) => ({ text: t.text, line: t.h / t.text.split('\n').length }))
    .filter((t) => t.line < 60).map((t) => `${t.text} (${t.line.toFixed(0)} px)`);
}

test('a lock set in another tab holds in a tab opened before it; neither its No nor its lock icon undoes it', async () => {
  await withGame('phone', async (first, page, context) => {
    await first.load(srv.url);
    await first.find('NO');
    const second = await inFront(new Game(await context.newPage()));
    await second.load(srv.url);
    await second.tap('YES');
    await typeCode(second, '357');
    await second.find('New Game');
    const locked = await second.storedMatch(/Enable=1\s*Pass=\$argon2id\$/);

    // The first tab still shows the question it drew before: the stored lock
    // reached it through the storage event, and its No does nothing.
    await inFront(first);
    await first.find('INSERT PASSWORD TO ENTER THE GAME');
    await first.find(forgot);
    assert.ok(!(await first.texts()).includes('NO'));
    assert.equal(await first.settings(), locked);

    // Declined in one tab, locked in another: the declined tab's lock icon asks for the code.
    await typeCode(first, '357');
    await first.find('New Game');
    await pressLockIcon(await inFront(second));
    await typeCode(second, '357');
    await second.find('New Game');
    await pressLockIcon(second); // removed, the question again
    await second.tap('NO');
    await first.storedMatch(/Enable=2/);
    await pressLockIcon(second);
    await second.tap('YES');
    await typeCode(second, '468');
    await second.find('New Game');
    const relocked = await second.storedMatch(/Enable=1\s*Pass=\$argon2id\$/);
    await pressLockIcon(await inFront(first));
    await first.find('INSERT PASSWORD TO UNLOCK PARENT MODE');
    await first.find(forgot);
    assert.ok(!(await first.texts()).includes('NO'));
    assert.equal(await first.settings(), relocked);
    await typeCode(first, '468');
    await first.find('New Game');
  });
});

test('three wrong codes make the keypad wait, and a reload waits again; the right code clears the count', async () => {
  await withGame('phone', async (game, page) => {
    await game.load(srv.url);
    await game.tap('YES');
    await typeCode(game, '357');
    await game.find('New Game');
    await game.reload();
    await game.find(forgot);
    for (const code of ['111', '222', '333']) {
      await typeCode(game, code);
      for (let i = 0; i < 3; i++) await game.tap('<');
    }
    // The third wrong code is still in the box: the keys took nothing while it waited.
    await game.find(waitNote);
    await game.find(/^0:0[12]$/);
    assert.equal(await storedCount(game), '3');
    assert.deepEqual(await smallTexts(game), []);

    await game.reload();
    await game.find(waitNote);
    await game.find(forgot);
    await page.waitForFunction((n) => !ttWeb.probe.texts.some((t) => t.text.replace(/\n/g, ' ') === n), waitNote,
      { timeout: scaled(5000) });
    await typeCode(game, '357');
    await game.find('New Game');
    assert.equal(await page.evaluate((k) => localStorage.getItem(k), triesKey), '0\n');
  });
});

test('a set lock asks the browser to keep the site data; the phone lock pages read at 2 mm capitals', async () => {
  await withGame('phone', async (game, page, context) => {
    await context.addInitScript(() => {
      globalThis.ttPersistAsked = 0;
      const storage = navigator.storage;
      if (!storage?.persist) return;
      const persist = storage.persist.bind(storage);
      storage.persist = () => { globalThis.ttPersistAsked++; return persist(); };
    });
    await game.load(srv.url);
    await game.find('NO');
    assert.deepEqual(await smallTexts(game), [], 'the set-up question');
    await game.tap('YES');
    assert.deepEqual(await smallTexts(game), [], 'the set-up code entry');
    assert.equal(await page.evaluate(() => ttPersistAsked), 0);
    await typeCode(game, '357');
    await game.find('New Game');
    assert.equal(await page.evaluate(() => ttPersistAsked), 1);
    await pressLockIcon(game);
    await game.find(forgot);
    assert.deepEqual(await smallTexts(game), [], 'the unlock page');
    await game.reload();
    await game.find(forgot);
    assert.deepEqual(await smallTexts(game), [], 'the start-up code page');
    assert.equal(await page.evaluate(() => ttPersistAsked), 1, 'a stored lock asks again at start');
    assert.match(await page.evaluate((k) => localStorage.getItem(k), settingsKey), /Enable=1/);
  });
});

test('tabs opened before the wrong codes share their wait: a code typed there in it counts for nothing', async () => {
  await withGame('phone', async (first, page, context) => {
    await first.load(srv.url);
    await first.tap('YES');
    await typeCode(first, '357');
    await first.find('New Game');
    const others = [];
    for (let i = 0; i < 2; i++) {
      const tab = await inFront(new Game(await context.newPage()));
      await tab.load(srv.url);
      await tab.find(forgot);
      others.push(tab);
    }
    await inFront(first);
    await first.reload();
    await first.find(forgot);
    // Six wrong codes typed earlier (in the form older versions kept, without
    // an end): the next wrong one here earns 16 s, in every tab.
    await page.evaluate((k) => localStorage.setItem(k, '6\n'), triesKey);
    await typeCode(first, '111');
    await first.find(waitNote);
    assert.equal(await storedCount(first), '7');
    for (const tab of others) {
      await inFront(tab);
      await tab.find(waitNote);
      await tab.find(/^0:1[0-6]$/);
      await typeCode(tab, '444');
      await typeCode(tab, '357');
      assert.equal(await storedCount(tab), '7', 'the keypad took no code while it waited');
      assert.ok((await tab.texts()).includes(waitNote), 'not even the right one');
    }
  });
});

test("another tab clearing the site's data removes the lock here too, with its count", async () => {
  await withGame('phone', async (first, page, context) => {
    await first.load(srv.url);
    await first.tap('YES');
    await typeCode(first, '357');
    await first.find('New Game');
    await first.reload();
    await typeCode(first, '111');
    assert.equal(await storedCount(first), '1');
    const other = new Game(await context.newPage());
    await other.page.goto(`${srv.url}manifest.webmanifest`);
    await other.page.evaluate(() => localStorage.clear());
    // No tap here: the page changes the moment the storage does.
    await inFront(first);
    await first.find('NO');
    assert.ok(!(await first.texts()).includes('INSERT PASSWORD TO ENTER THE GAME'));
    await first.frames(10); // the page changed: a tap just after it is a tap meant for the page before
    await first.tap('NO');
    await first.storedMatch(/Enable=2/);
  });
});

test('storage refusing the code as the question shows: the page says so and asks again, promising no next start',
  async () => {
    await withGame('phone', async (game, page) => {
      await game.load(srv.url);
      await game.find('NEXT GAME START WILL REQUIRE YOUR PASSWORD!');
      // The site's quota runs out (another tab, another app of the site).
      await page.evaluate(() => {
        Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
      });
      await game.tap('YES');
      await typeCode(game, '357');
      await game.find('THE PASSWORD COULD NOT BE SAVED. NO LOCK IS SET.');
      await game.find('NO');
      const texts = await game.texts();
      assert.ok(!texts.includes('NEXT GAME START WILL REQUIRE YOUR PASSWORD!'), 'no promise the storage cannot keep');
      assert.ok(!texts.includes('New Game'));
      assert.doesNotMatch(await game.settings() ?? '', /Parent/, 'nothing of the lock was stored');
      assert.deepEqual(await smallTexts(game), []);
      // Told once, a code set up again locks this run, as where storage is blocked.
      await game.tap('YES');
      await typeCode(game, '357');
      await game.find('New Game');
    });
  });
