// Driving the game in a page as a child would: waiting for labels the last
// frame drew, tapping them with a finger (or the mouse), reading canvas pixels
// and the stored settings text.
export const settingsKey = 'times-tables/config.ini';
// How long a screen or a stored value may take to appear (a few hundred frames).
const waitMs = 10000;
// Sound ids of the game's table (src/assets/assets.h).
export const sounds = { click: 0, correct: 1, wrong: 2, back: 3, win: 4, lost: 5 };

// Runs in the page before its scripts: when the host publishes its bridge,
// records each sprite's definition and first frame file, and for every drawn
// frame the sprites it drew with their reference points and boxes in canvas
// pixels (the text probe covers texts only). Reads the frame layout of
// frame_encoder.h.
function recordSprites() {
  if (Object.getOwnPropertyDescriptor(globalThis, 'ttWeb')) return;
  const defs = [];
  const shot = { sprites: [] };
  const size = { 1: 6, 2: 9, 3: 7, 4: 9, 5: 12 };
  Object.defineProperty(globalThis, 'ttWeb', {
    configurable: true,
    set(host) {
      Object.defineProperty(globalThis, 'ttWeb', { value: host, writable: true, configurable: true });
      host.spriteShot = shot;
      const { defineSprite, defineSpriteFrame, render } = host;
      host.defineSprite = (id, frames, w, h, xo, yo) => {
        defs[id] = { w, h, xo, yo, file: '' };
        return defineSprite(id, frames, w, h, xo, yo);
      };
      host.defineSpriteFrame = (id, frame, file) => {
        if (frame === 0 && defs[id]) defs[id].file = file;
        return defineSpriteFrame(id, frame, file);
      };
      host.render = (f64, base, count, ...rest) => {
        const gui = f64[base + 2] > 0 ? f64[base] / f64[base + 2] : 1;
        const sprites = [];
        for (let i = base + 4, end = base + count; i < end && size[f64[i]];) {
          if (f64[i] === 4) {
            const a = i + 2, d = defs[f64[a]], s = f64[i + 1] === 1 ? gui : 1;
            if (d) {
              const sx = Math.abs(f64[a + 4]) * s, sy = Math.abs(f64[a + 5]) * s;
              const x = f64[a + 2] * s, y = f64[a + 3] * s;
              const left = f64[a + 4] < 0 ? x - (d.w - d.xo) * sx : x - d.xo * sx;
              sprites.push({ file: d.file, frame: f64[a + 1], x, y, left, top: y - d.yo * sy, w: d.w * sx, h: d.h * sy,
                rotation: f64[a + 6], tint: f64[a + 7] });
            }
          }
          i += 2 + size[f64[i]];
        }
        shot.sprites = sprites;
        return render(f64, base, count, ...rest);
      };
    },
  });
}

export class Game {
  constructor(page, { mouse = false } = {}) {
    this.page = page;
    this.mouse = mouse;
    this.cdp = null;
  }

  // Opens the game and waits for its first frame; throws if the page failed.
  async load(url) {
    if (!this.recording) {
      await this.page.addInitScript(recordSprites);
      this.recording = true;
    }
    await this.page.goto(url);
    await this.page.waitForFunction(() => globalThis.ttWeb && (ttWeb.frames > 0 || ttWeb.failed));
    const failed = await this.page.evaluate(() => ttWeb.failed);
    if (failed) throw new Error(`the game failed to start: ${failed}`);
    await this.page.evaluate(() => { ttWeb.probe.on = true; });
    await this.frames(2);
  }

  async reload() {
    await this.load(this.page.url());
  }

  // Waits until n more frames have been drawn.
  async frames(n) {
    const start = await this.page.evaluate(() => ttWeb.frames);
    await this.page.waitForFunction((s) => ttWeb.frames >= s, start + n);
  }

  // The texts of the last frame; one wrapped onto lines reads as one line.
  texts() {
    return this.page.evaluate(() => ttWeb.probe.texts.map((t) => t.text.replace(/\n/g, ' ')));
  }

  frame() {
    return this.page.evaluate(() => ttWeb.probe.frame);
  }

  // Waits until a label is drawn; returns its box in canvas pixels (the last one drawn when asked).
  async find(label, { last = false } = {}) {
    const match = typeof label === 'string' ? { s: label } : { re: label.source };
    try {
      await this.page.waitForFunction((m) => ttWeb.probe.texts.some((t) => (m.s !== undefined
        ? t.text.replace(/\n/g, ' ') === m.s : new RegExp(m.re).test(t.text))), match, { timeout: waitMs });
    } catch (e) {
      throw new Error(`"${label}" is not drawn; the frame shows ${JSON.stringify(await this.texts())}`, { cause: e });
    }
    return this.page.evaluate(([m, l]) => {
      const hits = ttWeb.probe.texts.filter((t) => (m.s !== undefined ? t.text.replace(/\n/g, ' ') === m.s
        : new RegExp(m.re).test(t.text)));
      return hits[l ? hits.length - 1 : 0];
    }, [match, last]);
  }

  // Canvas pixels to the page's CSS pixels.
  async toPage(x, y) {
    return this.page.evaluate(([cx, cy]) => {
      const c = document.getElementById('game');
      const r = c.getBoundingClientRect();
      return [r.left + cx * r.width / c.width, r.top + cy * r.height / c.height];
    }, [x, y]);
  }

  // Taps the centre of a label, then lets the input cool-down pass.
  async tap(label, options = {}) {
    const box = await this.find(label, options);
    await this.tapAt(box.x + box.w / 2, box.y + box.h / 2);
    return box;
  }

  // Taps a point given in canvas pixels, then lets the input cool-down pass.
  async tapAt(cx, cy) {
    const [x, y] = await this.toPage(cx, cy);
    if (this.mouse) await this.page.mouse.click(x, y);
    else await this.page.touchscreen.tap(x, y);
    await this.frames(8);
  }

  // A finger put down, moved and lifted at canvas pixels, each followed by a few frames.
  async touch(type, cx, cy) {
    if (!this.cdp) this.cdp = await this.page.context().newCDPSession(this.page);
    const [x, y] = await this.toPage(cx, cy);
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
    await this.frames(3);
  }

  touchDown(cx, cy) { return this.touch('touchStart', cx, cy); }
  touchMove(cx, cy) { return this.touch('touchMove', cx, cy); }
  touchUp() { return this.touch('touchEnd', 0, 0); }

  // Sprites of the last frame whose first frame file starts with a name, in drawing order.
  sprites(name) {
    return this.page.evaluate((n) => ttWeb.spriteShot.sprites.filter((s) => s.file.startsWith(n)), name);
  }

  // Every text of the last frame with its box (canvas pixels) and rotation.
  boxes() {
    return this.page.evaluate(() => ttWeb.probe.texts);
  }

  // Waits until the stored settings text matches a pattern; returns it.
  async storedMatch(re) {
    try {
      await this.page.waitForFunction(([k, src]) => new RegExp(src).test(localStorage.getItem(k) || ''),
        [settingsKey, re.source], { timeout: waitMs });
    } catch (e) {
      throw new Error(`the stored settings never matched ${re}: ${JSON.stringify(await this.settings())}`, { cause: e });
    }
    return this.settings();
  }

  // The colour [r, g, b] of one canvas pixel.
  pixel(x, y) {
    return this.page.evaluate(([px, py]) => [...document.getElementById('game').getContext('2d')
      .getImageData(Math.round(px), Math.round(py), 1, 1).data.slice(0, 3)], [x, y]);
  }

  // The pixels of a box of the canvas as a mask of near-white ones, row by row.
  whiteMask(box) {
    return this.page.evaluate((b) => {
      const w = Math.round(b.w), h = Math.round(b.h);
      const d = document.getElementById('game').getContext('2d').getImageData(Math.round(b.x), Math.round(b.y), w, h).data;
      const mask = [];
      for (let i = 0; i < w * h; i++) mask.push(d[i * 4] > 200 && d[i * 4 + 1] > 200 && d[i * 4 + 2] > 200 ? 1 : 0);
      return { w, h, mask };
    }, box);
  }

  // Distinct colours on a grid of points inside a box of the canvas.
  colours(box, steps = 16) {
    return this.page.evaluate(([b, n]) => {
      const ctx = document.getElementById('game').getContext('2d');
      const img = ctx.getImageData(Math.floor(b.x), Math.floor(b.y), Math.max(1, Math.ceil(b.w)), Math.max(1, Math.ceil(b.h)));
      const seen = new Set();
      for (let i = 0; i <= n; i++) {
        for (let j = 0; j <= n; j++) {
          const x = Math.min(img.width - 1, Math.floor(i * (img.width - 1) / n));
          const y = Math.min(img.height - 1, Math.floor(j * (img.height - 1) / n));
          const k = (y * img.width + x) * 4;
          seen.add((img.data[k] << 16) | (img.data[k + 1] << 8) | img.data[k + 2]);
        }
      }
      return [...seen];
    }, [box, steps]);
  }

  settings() {
    return this.page.evaluate((k) => localStorage.getItem(k), settingsKey);
  }

  sounds() {
    return this.page.evaluate(() => [...ttWeb.audioStats.ids]);
  }
}

// Whether a packed colour is near white.
export const whiteish = (c) => (c >> 16) > 230 && ((c >> 8) & 255) > 230 && (c & 255) > 230;
