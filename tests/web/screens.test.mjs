// Every screen of the game reached and used by taps alone on a phone: the
// framework pages and the lock, teaching, and each game mode, checked through
// the drawn texts, canvas pixels and the stored settings.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { buildLinks, server } from './browser.mjs';
import { sounds } from './game.mjs';
import { declineLock, withGame } from './session.mjs';

let srv;
before(async () => { srv = await server(); });
after(async () => { if (srv) await srv.close(); });

// HSV value of a colour: how light a box is drawn.
const value = (c) => Math.max(...c);
const near = (c, want, tol = 3) => c.every((v, i) => Math.abs(v - want[i]) <= tol);

// The fill of the box a label stands on, sampled just left of the label.
async function fill(game, label, options) {
  const box = await game.find(label, options);
  return game.pixel(box.x - 12, box.y + box.h / 2);
}

// The single-player question "a x b= answer" of the last frame.
async function question(game) {
  const q = await game.find(/^\d+ x \d+= /);
  const [, a, b, answer] = q.text.match(/^(\d+) x (\d+)= (.*)$/);
  return { a: Number(a), b: Number(b), product: Number(a) * Number(b), answer };
}

// Taps the right offer of a Choice row (drawn after everything it could be mistaken for).
async function answerRight(game) {
  const q = await question(game);
  await game.tap(String(q.product), { last: true });
  return q;
}

// Sounds played while fn runs.
async function soundsDuring(game, fn) {
  const before = (await game.sounds()).length;
  await fn();
  return (await game.sounds()).slice(before);
}

// Taps the options given, then Start.
async function start(game, ...options) {
  for (const o of options) await game.tap(o);
  await game.tap('Start');
}

// Every text of the frame reads upright, but the end button's "=" glyph, which stands turned.
async function upright(game) {
  const turned = (await game.boxes()).filter((t) => t.rotation !== (t.text === '=' ? 90 : 0));
  assert.deepEqual(turned, []);
}

// The end button: back to the game menu.
async function leave(game) {
  await game.tap('=');
  await game.find('Game Style');
}

// Leaves a single-player screen, which reads upright.
async function end(game) {
  await upright(game);
  await leave(game);
}

const texts = (game) => game.texts();

test('phone: crisp canvas; settings, language, sound, colours and the lock by taps', async () => {
  await withGame('phone', async (game, page) => {
    await game.load(srv.url);

    // Set a lock up: the links are hidden.
    await game.tap('YES');
    for (const key of '123') await game.tap(key, { last: true });
    await game.tap('>');
    await game.find('New Game');
    assert.ok(!(await texts(game)).includes('Rate this app'));

    // The backing store is the CSS box times the device pixel ratio, and the
    // screen shows it pixel for pixel: text is drawn at device resolution.
    const css = await page.evaluate(() => {
      const c = document.getElementById('game');
      const r = c.getBoundingClientRect();
      return { w: c.width, h: c.height, cw: r.width, ch: r.height, dpr: devicePixelRatio };
    });
    assert.equal(css.w, Math.round(css.cw * css.dpr));
    assert.equal(css.h, Math.round(css.ch * css.dpr));
    const label = await game.find('New Game');
    const shot = await page.screenshot({ scale: 'device' });
    const mismatched = await page.evaluate(async ([png, b]) => {
      const img = new Image();
      img.src = `data:image/png;base64,${png}`;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      c.getContext('2d').drawImage(img, 0, 0);
      const [x, y, w, h] = [b.x, b.y, b.w, b.h].map(Math.round);
      const seen = c.getContext('2d').getImageData(x, y, w, h).data;
      const drawn = document.getElementById('game').getContext('2d').getImageData(x, y, w, h).data;
      let n = 0;
      for (let i = 0; i < seen.length; i += 4) {
        if (Math.abs(seen[i] - drawn[i]) + Math.abs(seen[i + 1] - drawn[i + 1]) + Math.abs(seen[i + 2] - drawn[i + 2]) > 6) n++;
      }
      return img.width === document.getElementById('game').width ? n : -1;
    }, [shot.toString('base64'), label]);
    assert.equal(mismatched, 0, 'the screen differs from the canvas under "New Game"');
    const blue = await fill(game, 'New Game');
    assert.ok(blue[2] > blue[0] + 40, `menu colour ${blue}`);

    // Language switches all texts of the settings page at once; after the last
    // language, each named in itself, comes English again.
    await game.tap('Settings');
    assert.ok(!(await texts(game)).includes('Help with translation'));
    await game.tap('Language: English');
    await game.find('Jazyk: Čeština');
    await upright(game);
    let shown = await texts(game);
    for (const t of ['Hudba & zvuky', 'Jazyk: Čeština', 'Zpět']) assert.ok(shown.includes(t), `${t} in ${shown}`);
    for (const t of ['Sound & Music', 'Language: English', 'Back']) assert.ok(!shown.includes(t), `${t} in ${shown}`);
    await game.storedMatch(/Language=1/);
    for (const label of ['Jazyk: Čeština', 'Sprache: Deutsch', 'Jazyk: Slovenčina', 'Język: Polski', 'Idioma: Español',
                         'Langue\u00a0: Français', 'Lingua: Italiano', 'Idioma: Português', 'Мова: Українська'])
      await game.tap(label);
    await game.find('Language: English');
    await game.storedMatch(/Language=0/);

    // The sound slider follows a held finger, without a click; the lock icon is here too.
    await game.tap('Sound & Music');
    await game.find('SFX Volume');
    await upright(game);
    assert.equal((await game.sprites('kestro_lock')).length, 1);
    const filled = async () => (await game.sprites('slider_mark')).filter((m) => m.frame === 1).length;
    assert.equal(await filled(), 10);
    const marks = (await game.sprites('slider_mark')).filter((m) => m.frame === 0);
    assert.equal(marks.length, 10);
    const heard = await soundsDuring(game, async () => {
      // Holding mark k sets level k + 1 and fills it (marks count from 0).
      await game.touchDown(marks[2].x, marks[2].y);
      assert.match(await game.storedMatch(/Effect_volume=0\.3\b/), /\[Volume\]/);
      assert.equal(await filled(), 3);
      await game.touchMove(marks[6].x, marks[6].y);
      await game.storedMatch(/Effect_volume=0\.7\b/);
      await game.touchUp();
    });
    assert.equal(await filled(), 7);
    assert.deepEqual(heard, []);
    await game.tap('Back');
    await game.tap('Back');

    // Colours: mark Red (its button darkens and reads "Choosen"), Back stores the flags and the menus turn red.
    await game.tap('Adjust colors');
    await upright(game);
    const red = await fill(game, 'Red');
    assert.ok(near(red, [255, 140, 140]), `red button ${red}`);
    assert.deepEqual(await game.sprites('kestro_lock'), []);
    await game.tap('Red');
    const marked = await game.find('Choosen');
    assert.ok(!(await texts(game)).includes('Red'));
    const veiled = await game.pixel(marked.x - 12, marked.y + marked.h / 2);
    assert.ok(near(veiled, [204, 112, 112]), `marked red button ${veiled}`);
    await game.tap('Back');
    await game.find('New Game');
    const stored = await game.storedMatch(/ColorN=1/);
    assert.match(stored, /Color_0=0\s+Color_1=0\s+Color_2=0\s+Color_3=0\s+Color_4=0\s+Color_5=1\b/);
    const menu = await fill(game, 'New Game');
    assert.ok(menu[0] > menu[2] + 40 && Math.abs(menu[1] - menu[2]) < 8, `menu colour ${menu}`);

    // The lock icon opens the unlock page; the code opens the links for this run.
    const [lock] = await game.sprites('kestro_lock');
    await game.tapAt(lock.x, lock.y);
    await game.find('INSERT PASSWORD TO UNLOCK PARENT MODE');
    for (const key of '123') await game.tap(key, { last: true });
    await game.tap('>');
    if (buildLinks().rate) await game.find('Rate this app');
    else await game.find('Adjust colors');
    assert.match(await game.settings(), /\[Parent\]\s*Enable=1/);
    // Pressed again it removes the lock and asks anew; "No" stores the decline.
    await game.tapAt(lock.x, lock.y);
    await game.find('DO YOU WANT TO SETUP PARENT APPROVAL?');
    assert.doesNotMatch(await game.settings(), /\[Parent\]/);
    await declineLock(game);
    await game.storedMatch(/\[Parent\]\s*Enable=2/);
  });
});

test('phone: teaching and the duel by taps', async () => {
  await withGame('phone', async (game) => {
    await game.load(srv.url);
    await declineLock(game);

    // Teaching opens on the table of 1; the current picker box is the darker one.
    await game.tap('Teaching');
    await game.find('1 x 10 = 10');
    assert.equal((await texts(game)).filter((t) => /^1 x \d+ = \d+$/.test(t)).length, 10);
    assert.ok(value(await fill(game, '1')) < value(await fill(game, '2')));
    // 11: the twenty-line form.
    await game.tap('11');
    await game.find('11 x 20 = 220');
    await upright(game);
    const lines = (await texts(game)).filter((t) => / = /.test(t));
    assert.deepEqual(lines, Array.from({ length: 20 }, (_, i) => `11 x ${i + 1} = ${11 * (i + 1)}`));
    assert.ok(value(await fill(game, '11')) < value(await fill(game, '1')));
    // The back box: the main menu.
    await game.tap('=');
    await game.find('New Game');

    // The duel in the Choice style.
    await game.tap('New Game');
    await upright(game);
    await game.tap('Duel');
    assert.ok(value(await fill(game, 'Duel')) > value(await fill(game, 'Endless game')));
    await game.tap('Start');
    const height = (await game.frame()).canvasHeight;
    await game.find(/^\d+ x \d+= \?$/);

    // Both halves ask the same question; the top one is turned by 180° on the canvas too.
    const halves = async () => {
      const all = await game.boxes();
      const half = (rot) => {
        const mine = all.filter((t) => t.rotation === rot);
        const round = mine.find((t) => /^\d+\/10$/.test(t.text));
        return {
          round: round.text,
          score: mine.find((t) => /^\d+$/.test(t.text) && Math.abs(t.y - round.y) < 1).text,
          question: mine.find((t) => /= /.test(t.text)),
          offers: mine.filter((t) => /^\d+$/.test(t.text) && Math.abs(t.y - round.y) >= 1),
        };
      };
      return { top: half(180), bottom: half(0) };
    };
    let { top, bottom } = await halves();
    assert.equal(top.question.text, bottom.question.text);
    for (const t of await game.boxes()) {
      if (t.text !== '=') assert.equal(t.rotation, t.y + t.h / 2 < height / 2 ? 180 : 0, `${t.text} at ${t.y}`);
    }
    assert.ok(top.question.y < height / 2 && bottom.question.y > height / 2);
    assert.ok(top.offers.every((o) => o.y < height / 2) && bottom.offers.every((o) => o.y > height / 2));
    const up = await game.whiteMask(bottom.question);
    const turned = await game.whiteMask({ ...top.question, w: bottom.question.w, h: bottom.question.h });
    let same = 0, both = 0, plain = 0, plainBoth = 0;
    for (let y = 0; y < up.h; y++) {
      for (let x = 0; x < up.w; x++) {
        const u = up.mask[y * up.w + x];
        const r = turned.mask[(up.h - 1 - y) * up.w + (up.w - 1 - x)], t = turned.mask[y * up.w + x];
        same += u & r; both += u | r; plain += u & t; plainBoth += u | t;
      }
    }
    assert.ok(same / both > 0.8 && plain / plainBoth < 0.5, `overlap turned ${same / both}, unturned ${plain / plainBoth}`);

    // A wrong pick locks the bottom player out: their row darkens.
    const product = (q) => q.text.match(/\d+/g).slice(0, 2).reduce((a, b) => a * b, 1);
    const p = product(bottom.question);
    const wrong = bottom.offers.find((o) => Number(o.text) !== p);
    let heard = await soundsDuring(game, () => game.tapAt(wrong.x + wrong.w / 2, wrong.y + wrong.h / 2));
    assert.deepEqual(heard, [sounds.wrong]);
    const right = (side) => side.offers.find((o) => Number(o.text) === p);
    ({ top, bottom } = await halves());
    const white = (c) => c.every((v) => v > 240);
    const beside = (o) => game.pixel(o.x + o.w + 12, o.y + o.h / 2);
    const [shut, free] = [await beside(right(bottom)), await beside(right(top))];
    assert.ok(!white(shut) && white(free), `bottom row ${shut}, top row ${free}`);

    // A tap in the top half answers for the top player.
    const r = right(top);
    heard = await soundsDuring(game, () => game.tapAt(r.x + r.w / 2, r.y + r.h / 2));
    assert.deepEqual(heard, [sounds.correct]);
    ({ top, bottom } = await halves());
    assert.deepEqual([top.round, top.score, bottom.round, bottom.score], ['2/10', '1', '2/10', '0']);
    // And the bottom half for the bottom player.
    const b = bottom.offers.find((o) => Number(o.text) === product(bottom.question));
    await game.tapAt(b.x + b.w / 2, b.y + b.h / 2);
    ({ top, bottom } = await halves());
    assert.deepEqual([top.round, top.score, bottom.round, bottom.score], ['3/10', '1', '3/10', '1']);
    await leave(game);
  });
});

test('phone: the single-player modes by taps, from the game menu and back', async () => {
  await withGame('phone', async (game) => {
    await game.load(srv.url);
    await declineLock(game);
    await game.tap('New Game');

    // Time run (Choice, small table): the seconds count down and a right answer resets them.
    await start(game, 'Time run');
    await game.find('20 Seconds');
    await game.find('19 Seconds');
    await answerRight(game);
    await game.find('2/10');
    assert.ok((await texts(game)).includes('20 Seconds'));
    await end(game);

    // Quiz: ten unjudged answers (one of them wrong), then the results and Continue.
    let wrongOne = null;
    const heard = await soundsDuring(game, async () => {
      await start(game, 'Quiz');
      for (let i = 0; i < 10; i++) {
        await game.find(`${i + 1}/10`);
        const q = await question(game);
        if (i === 3) {
          const offer = (await texts(game)).slice(-3).find((t) => Number(t) !== q.product);
          wrongOne = { ...q, offer };
          await game.tap(offer, { last: true });
        } else {
          await game.tap(String(q.product), { last: true });
        }
      }
      await game.find('Continue');
    });
    assert.ok(!heard.includes(sounds.correct) && !heard.includes(sounds.wrong), `sounds ${heard}`);
    const results = await texts(game);
    assert.equal(results.filter((t) => t === 'Correct').length, 9);
    assert.equal(results.filter((t) => t === 'Wrong').length, 1);
    // The wrong row: the given answer, "Wrong", and the right product in green.
    const { a, b, product, offer } = wrongOne;
    const verdict = await game.find('Wrong');
    const row = (await game.boxes()).filter((t) => Math.abs(t.y + t.h / 2 - (verdict.y + verdict.h / 2)) < 5);
    assert.deepEqual(row.map((t) => t.text), [`${a} x ${b} = ${offer}`, 'Wrong', `${a} x ${b} = ${product}`]);
    const green = (await game.colours(row[2], 64)).filter((c) => (c >> 16) < 40 && ((c >> 8) & 255) > 100 && (c & 255) < 40);
    assert.ok(green.length > 0, 'the right product in green');
    await game.tap('Continue');
    await game.find('Game Style');

    // Speed run: the difficulty is locked (black); the multiplier choice marks the tapped number.
    await game.tap('Speed run');
    const locked = await fill(game, 'Small multiplier');
    assert.ok(near(locked, [0, 0, 0]), `locked difficulty box ${locked}`);
    await game.tap('Start');
    await game.find('Choose multiplier to practice');
    assert.ok(value(await fill(game, '1')) > value(await fill(game, '2')));
    await game.tap('7');
    assert.ok(value(await fill(game, '7')) > value(await fill(game, '1')));
    await game.tap('Start');
    const sq = await answerRight(game);
    assert.equal(sq.a, 7);
    await game.find('2/10');
    assert.match((await texts(game)).find((t) => /Seconds$/.test(t)), /^(60|59) Seconds$/);
    await end(game);

    // Practice in the Write style, multiplier 3: typed on the keypad.
    await game.tap('Write');
    await start(game, 'Practice');
    await game.tap('3');
    await game.tap('Start');
    await game.find('1/10');
    const pq = await question(game);
    assert.equal(pq.a, 3);
    for (const d of String(pq.product)) await game.tap(d, { last: true });
    assert.equal((await question(game)).answer, String(pq.product));
    await game.tap('>');
    await game.find('2/10');
    assert.equal((await texts(game))[1], '1');
    await end(game);

    // Connecting: only 1 to 10 offered; a selected question darkens; one right pair vanishes, a wrong one stays.
    await start(game, 'Connecting');
    await game.find('Choose multiplier to practice');
    assert.ok(!(await texts(game)).includes('11'));
    await game.tap('2');
    await game.tap('Start');
    await game.find('10 x 2 = ');
    assert.equal((await texts(game)).filter((t) => /^\d+ x 2 = $/.test(t)).length, 10);
    const idle = value(await fill(game, '3 x 2 = '));
    await game.tap('3 x 2 = ');
    assert.ok(value(await fill(game, '3 x 2 = ')) < idle);
    assert.deepEqual(await soundsDuring(game, () => game.tap('6')), [sounds.correct]);
    let left = await texts(game);
    assert.ok(!left.includes('3 x 2 = ') && !left.includes('6'), `${left}`);
    await game.tap('1 x 2 = ');
    assert.deepEqual(await soundsDuring(game, () => game.tap('8')), [sounds.wrong]);
    left = await texts(game);
    assert.ok(left.includes('1 x 2 = ') && left.includes('8'));
    await end(game);

    // Hard speed run: straight to play once a style and a difficulty are picked again.
    await start(game, 'Hard speed run', 'Choice', 'Small multiplier');
    await game.find('1/10');
    assert.match((await texts(game)).find((t) => /Seconds$/.test(t)), /^(60|59) Seconds$/);
    const hq = await answerRight(game);
    assert.ok(hq.a <= 10 && hq.b <= 10);
    await game.find('2/10');
    await end(game);
  });
});
