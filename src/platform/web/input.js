// Pointer events to the runtime's input queue, in canvas pixels. Only the
// first pointer drives the game (touch, pen or the mouse's main button); a
// second finger makes a pinch. The page never scrolls, zooms or selects.
import { audioUnlock } from './audio.js';

// rt::InputEvent::Kind
const DOWN = 0, UP = 1, MOVE = 2, PINCH_START = 3, PINCH_IN = 4, PINCH_OUT = 5, PINCH_END = 6, DEV_TOGGLE = 7;
// Change of finger distance (CSS pixels) that counts as pinching in or out.
const pinchStep = 2;

export function attachInput(canvas, push) {
  let first = null;            // pointerId driving the game
  const down = new Map();      // pointerId -> [clientX, clientY]
  let pinch = null;            // finger distance at the last pinch event

  const toCanvas = (e) => {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * canvas.width / r.width, (e.clientY - r.top) * canvas.height / r.height];
  };
  const distance = () => {
    const [a, b] = [...down.values()];
    return Math.hypot(a[0] - b[0], a[1] - b[1]);
  };

  canvas.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    audioUnlock();
    if (e.pointerType === 'mouse' && e.button !== 0) return;
    down.set(e.pointerId, [e.clientX, e.clientY]);
    if (first === null) {
      first = e.pointerId;
      try {
        canvas.setPointerCapture(e.pointerId); // a finger sliding off the canvas still lets go
      } catch (err) {
        // the pointer is already gone
      }
      push(DOWN, ...toCanvas(e));
    } else if (down.size === 2 && pinch === null) {
      pinch = distance();
      push(PINCH_START, 0, 0);
    }
  });
  canvas.addEventListener('pointermove', (e) => {
    if (down.has(e.pointerId)) down.set(e.pointerId, [e.clientX, e.clientY]);
    if (e.pointerId === first || (first === null && e.pointerType === 'mouse')) push(MOVE, ...toCanvas(e));
    if (pinch !== null && down.size >= 2) {
      const d = distance();
      if (Math.abs(d - pinch) >= pinchStep) {
        push(d > pinch ? PINCH_OUT : PINCH_IN, 0, 0);
        pinch = d;
      }
    }
  });
  const end = (cancelled) => (e) => {
    if (!cancelled) audioUnlock();
    down.delete(e.pointerId);
    if (e.pointerId === first) {
      first = null;
      // A cancelled touch lets go outside every control.
      if (cancelled) push(UP, -1, -1);
      else push(UP, ...toCanvas(e));
    }
    if (pinch !== null && down.size < 2) {
      pinch = null;
      push(PINCH_END, 0, 0);
    }
  };
  canvas.addEventListener('pointerup', end(false));
  canvas.addEventListener('pointercancel', end(true));

  const block = (e) => e.preventDefault();
  for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart', 'dblclick']) {
    document.addEventListener(type, block);
  }
  document.addEventListener('touchmove', block, { passive: false });
  window.addEventListener('keydown', (e) => {
    audioUnlock();
    if (e.key === 'F3') {
      e.preventDefault();
      push(DEV_TOGGLE, 0, 0);
    }
  });
}
