// The duel on a phone as two children play it: reading both halves from the
// drawn texts, and real multi-touch through the browser's touch emulation
// (each finger its own touch point, not synthetic DOM events).
export class Fingers {
  constructor(game) {
    this.game = game;
    this.active = new Map(); // id -> {x, y} in page pixels
    this.cdp = null;
  }

  async send(type, points) {
    if (!this.cdp) this.cdp = await this.game.page.context().newCDPSession(this.game.page);
    const touchPoints = [...points].map(([id, p]) => ({ id, x: p.x, y: p.y, radiusX: 8, radiusY: 8, force: 1 }));
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    return this.game.page.evaluate(() => ttWeb.frames);
  }

  // Puts fingers down at canvas points (all in one touch event); returns the frame count after it.
  async down(points) {
    for (const [id, cx, cy] of points) {
      const [x, y] = await this.game.toPage(cx, cy);
      this.active.set(id, { x, y });
    }
    return this.send('touchStart', this.active);
  }

  // Lifts fingers (all in one touch event, which lists them); returns the frame count after it.
  async up(ids) {
    const lifted = ids.map((id) => [id, this.active.get(id)]);
    for (const id of ids) this.active.delete(id);
    return this.send('touchEnd', lifted);
  }

  // A quick tap of one finger while the others stay down.
  async tap(id, cx, cy) {
    await this.down([[id, cx, cy]]);
    await this.game.frames(2);
    await this.up([id]);
    await this.game.frames(8);
  }
}

// Each half of the duel screen as its player reads it: round, score, question and offers (canvas boxes).
export async function halves(game) {
  const all = await game.boxes();
  const half = (rot) => {
    const mine = all.filter((t) => t.rotation === rot);
    const round = mine.find((t) => /^\d+\/10$/.test(t.text));
    const question = mine.find((t) => /^\d+ x \d+= /.test(t.text));
    const product = question ? question.text.match(/\d+/g).slice(0, 2).map(Number).reduce((a, b) => a * b) : null;
    const offers = round ? mine.filter((t) => /^\d+$/.test(t.text) && Math.abs(t.y - round.y) >= 1) : [];
    const score = round ? mine.find((t) => /^\d+$/.test(t.text) && Math.abs(t.y - round.y) < 1) : null;
    return { round: round && round.text, score: score ? Number(score.text) : null, question, product, offers };
  };
  return { top: half(180), bottom: half(0) };
}

export const centre = (box) => [box.x + box.w / 2, box.y + box.h / 2];
