// The game driven through an engine driver (index.mjs) instead of a
// Playwright page: the same label finding and tapping as game.mjs.
import { Game } from '../game.mjs';

export class EngineGame extends Game {
  // b: a driver from launch(); it answers evaluate and waitForFunction as a page does.
  constructor(b) {
    super(b);
    this.b = b;
  }

  // Opens the game and waits for its first frame; throws if the page failed.
  async load(url) {
    await this.b.goto(url);
    await this.started();
  }

  async reload() {
    await this.b.reload();
    await this.started();
  }

  async started() {
    await this.b.waitForFunction(() => globalThis.ttWeb && (ttWeb.frames > 0 || ttWeb.failed));
    const failed = await this.b.evaluate(() => ttWeb.failed);
    if (failed) throw new Error(`the game failed to start: ${failed}`);
    await this.b.evaluate(() => { ttWeb.probe.on = true; });
    await this.frames(2);
  }

  async tapAt(cx, cy) {
    const [x, y] = await this.toPage(cx, cy);
    await this.b.tap(x, y);
    await this.frames(8);
  }
}
