// Reading aloud in each browser engine (TT_ENGINES picks them), with Debian's
// speech-dispatcher and espeak-ng behind the engine's speech synthesis: by
// default nothing is handed to it; the sound page's "Read aloud" turns it on;
// then each question a x b is handed over in English as "a times b", and where
// the engine has a voice the private PulseAudio sink records it. The game's
// own clips are kept out of that sink, so what it records is the speech.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { after, before, describe, test } from 'node:test';
import { server } from './browser.mjs';
import { engines, launch } from './engines/index.mjs';
import { EngineGame } from './engines/game.mjs';

const phone = (engine) => ({ width: 412, height: 915, dpr: engine === 'webkit' ? 2 : 2.625 });
const waitMs = 60000; // a ceiling: every wait ends as soon as its condition holds

async function question(game) {
  const q = await game.find(/^\d+ x \d+= /);
  const [, a, b] = q.text.match(/^(\d+) x (\d+)= /);
  return `${a} times ${b}`;
}

// Records the sink's monitor as 16-bit mono at 16 kHz until stop(), which
// gives the loudest 50 ms window's RMS (full scale 32768).
function record(env) {
  const proc = spawn('parec', ['-d', 'tt.monitor', '--format=s16le', '--rate=16000', '--channels=1', '--latency-msec=20'],
    { env: { ...process.env, ...env }, stdio: ['ignore', 'pipe', 'ignore'] });
  const chunks = [];
  proc.stdout.on('data', (d) => chunks.push(d));
  const loudest = () => {
    const buf = Buffer.concat(chunks);
    const n = Math.floor(buf.length / 2), win = 800;
    let best = 0;
    for (let i = 0; i + win <= n; i += win) {
      let sum = 0;
      for (let j = i; j < i + win; j++) sum += buf.readInt16LE(j * 2) ** 2;
      best = Math.max(best, Math.sqrt(sum / win));
    }
    return best;
  };
  return {
    loudest,
    stop: () => new Promise((resolve) => {
      proc.once('exit', () => resolve(loudest()));
      proc.kill();
    }),
  };
}

for (const engine of engines) {
  describe(engine, () => {
    let srv, b, game;
    before(async () => {
      srv = await server();
      b = await launch(engine, { ...phone(engine), speech: true });
      game = new EngineGame(b);
    });
    after(async () => {
      if (b) await b.close();
      if (srv) await srv.close();
    });

    const playUntilAQuestion = async () => {
      await game.tap('New Game');
      for (const label of ['Choice', 'Small multiplier', 'Endless game', 'Start']) await game.tap(label);
      return question(game);
    };
    const leaveTheGame = async () => {
      await game.tap('=');
      await game.tap('Back');
      await game.find('New Game');
    };

    test('by default a question is not handed to the speech synthesis', async () => {
      await game.load(srv.url);
      await game.tap('NO');
      await game.find('New Game');
      await playUntilAQuestion();
      await game.frames(30);
      assert.deepEqual(await b.evaluate(() => ttWeb.speechStats.calls), []);
      await leaveTheGame();
    });

    test('"Read aloud" on the sound page turns it on and is stored', async () => {
      await game.tap('Settings');
      await game.tap('Sound & Music');
      await game.tap('Read aloud: Off');
      await game.storedMatch(/Read_aloud=1/);
      // The row follows what the engine finds: "On" with a voice for English, else "no voice".
      const voice = await b.waitForFunction(() => ttWeb.speechVoice('en'), undefined, { timeout: waitMs });
      await game.find(voice === 1 ? 'Read aloud: On' : 'Read aloud: no voice');
      await game.tap('Back');
      await game.tap('Back');
      await game.find('New Game');
    });

    test('a question a x b is handed over in English as "a times b" and heard', async (t) => {
      // Only speech may reach the sink: the game's clips are played nowhere.
      await b.evaluate(() => { ttWeb.audioPlay = () => {}; });
      const voiced = (await b.evaluate(() => ttWeb.speechVoice('en'))) === 1;
      const rec = voiced ? record(b.soundEnv) : null;
      try {
        const said = await playUntilAQuestion();
        const call = await b.waitForFunction((text) => ttWeb.speechStats.calls.find((c) => c.text === text), said,
          { timeout: waitMs });
        assert.equal(call.lang, 'en');
        assert.equal(call.volume, 1);
        if (!voiced) return t.diagnostic(`${engine} has no voice for English: the call was checked`);
        assert.ok(call.voice, 'no voice was chosen for English');
        await b.waitForFunction((text) => ttWeb.speechStats.calls.find((c) => c.text === text && c.started), said,
          { timeout: waitMs });
        for (const start = Date.now(); rec.loudest() < 300 && Date.now() - start < waitMs;)
          await new Promise((r) => setTimeout(r, 100));
      } finally {
        if (rec) {
          const rms = await rec.stop();
          if (voiced) assert.ok(rms >= 300, `the sink recorded no speech (loudest RMS ${rms.toFixed(1)})`);
          t.diagnostic(`${engine}: the sink's loudest 50 ms of speech: RMS ${rms.toFixed(0)}`);
        }
      }
      await leaveTheGame();
    });

    test('no error on the page', async () => {
      assert.deepEqual(await b.pageErrors(), []);
    });
  });
}
