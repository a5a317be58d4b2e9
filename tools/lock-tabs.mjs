// How long a child with several tabs of the browser game needs to get WANT
// wrong lock codes counted (the keypad's waits after each from the third on
// add up to 1 + 2 + 4 + ... s): each tab opened before the first wrong code,
// then a wrong code typed in whichever tab's keypad takes one, round and round.
// With the wait shared by every tab, more tabs are no faster than one.
// Usage (after make web): node tools/lock-tabs.mjs N...   (RUNS=3 runs each, WANT=8)
import { open, server } from '../tests/web/browser.mjs';
import { Game } from '../tests/web/game.mjs';

const waitNote = 'TOO MANY WRONG TRIES. PLEASE WAIT.';
const forgot = "Forgot the password? Clear this site's data in the browser settings.";
const triesKey = 'times-tables/lock-tries';
const want = Number(process.env.WANT || 8);
const runs = Number(process.env.RUNS || 3);

async function typeKeys(game, keys) {
  for (const k of keys) await game.tap(k, { last: true });
}

async function once(srv, n) {
  const b = await open('phone');
  try {
    const first = new Game(b.page);
    await first.load(srv.url);
    await first.tap('YES');
    await typeKeys(first, '357>');
    await first.find('New Game');
    const tabs = [first];
    for (let i = 1; i < n; i++) tabs.push(new Game(await b.context.newPage()));
    for (const t of tabs) {
      await t.page.bringToFront();
      await (t === first ? t.reload() : t.load(srv.url));
      await t.find(forgot);
    }
    const t0 = Date.now();
    for (let i = 0, count = 0; count < want;) {
      const t = tabs[i++ % n];
      await t.page.bringToFront();
      await t.frames(3);
      if ((await t.texts()).includes(waitNote)) continue;
      await typeKeys(t, '<<<111>');
      count = Number((await t.page.evaluate((k) => localStorage.getItem(k) ?? '0', triesKey)).split('\n')[0]);
    }
    return (Date.now() - t0) / 1000;
  } finally {
    await b.close();
  }
}

const srv = await server();
for (const n of process.argv.slice(2).map(Number)) {
  const took = [];
  for (let r = 0; r < runs; r++) took.push(await once(srv, n));
  took.sort((a, b) => a - b);
  const f = (s) => s.toFixed(1);
  console.log(`${n} tab(s): ${want} wrong codes counted in ${f(took[runs >> 1])} s (${f(took[0])}-${f(took[runs - 1])})`);
}
await srv.close();
