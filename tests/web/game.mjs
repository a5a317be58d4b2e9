// Driving the game in a page as a child would: waiting for labels the last
// frame drew, tapping them with a finger (or the mouse), reading canvas pixels
// and the stored settings text.
export const settingsKey = 'times-tables/config.ini';
// Sound ids of the game's table (src/assets/assets.h).
export const sounds = { click: 0, correct: 1, wrong: 2 };

export class Game {
  constructor(page, { mouse = false } = {}) {
    this.page = page;
    this.mouse = mouse;
  }

  // Opens the game and waits for its first frame; throws if the page failed.
  async load(url) {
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

  texts() {
    return this.page.evaluate(() => ttWeb.probe.texts.map((t) => t.text));
  }

  frame() {
    return this.page.evaluate(() => ttWeb.probe.frame);
  }

  // Waits until a label is drawn; returns its box in canvas pixels (the last one drawn when asked).
  async find(label, { last = false } = {}) {
    const match = typeof label === 'string' ? { s: label } : { re: label.source };
    await this.page.waitForFunction((m) => ttWeb.probe.texts.some((t) => (m.s !== undefined ? t.text === m.s
      : new RegExp(m.re).test(t.text))), match);
    return this.page.evaluate(([m, l]) => {
      const hits = ttWeb.probe.texts.filter((t) => (m.s !== undefined ? t.text === m.s : new RegExp(m.re).test(t.text)));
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
    const [x, y] = await this.toPage(box.x + box.w / 2, box.y + box.h / 2);
    if (this.mouse) await this.page.mouse.click(x, y);
    else await this.page.touchscreen.tap(x, y);
    await this.frames(8);
    return box;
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
