// Pointer and key events to the runtime's input queue, in canvas pixels. Every
// pointer (each finger, a pen, the mouse's main button) is passed on with its
// own id: the runtime lets each finger's tap through one at a time and tells a
// pinch from taps. The page never scrolls, zooms or selects.
import { audioUnlock } from './audio.js';

// rt::InputEvent::Kind
const DOWN = 0, UP = 1, MOVE = 2, DEV_TOGGLE = 7, KEY = 8;
// The mouse is pointer 0, as on the desktop.
const MOUSE = 0;
// rt::Key
const K_BACKSPACE = 10, K_ENTER = 11, K_ESCAPE = 12, K_UP = 13, K_DOWN = 14, K_LEFT = 15, K_RIGHT = 16, K_TAB = 17,
  K_BACKTAB = 18;

const named = {
  Backspace: K_BACKSPACE, Enter: K_ENTER, NumpadEnter: K_ENTER, Escape: K_ESCAPE,
  ArrowUp: K_UP, ArrowDown: K_DOWN, ArrowLeft: K_LEFT, ArrowRight: K_RIGHT,
};

// The game key of a keydown event, or null. The numeric keypad counts by
// position, so it types digits whether Num Lock is on or off.
function gameKey(e) {
  if (e.ctrlKey || e.altKey || e.metaKey) return null; // the browser's own shortcuts
  const pad = /^Numpad([0-9])$/.exec(e.code);
  if (pad) return Number(pad[1]);
  if (/^[0-9]$/.test(e.key)) return Number(e.key);
  if (e.key === 'Tab') return e.shiftKey ? K_BACKTAB : K_TAB;
  return named[e.code] ?? named[e.key] ?? null;
}

export function attachInput(canvas, push) {
  const down = new Set(); // pointers the game has been told are down

  const toCanvas = (e) => {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * canvas.width / r.width, (e.clientY - r.top) * canvas.height / r.height];
  };
  const id = (e) => (e.pointerType === 'mouse' ? MOUSE : e.pointerId + 1);

  canvas.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    audioUnlock();
    if (e.pointerType === 'mouse' && e.button !== 0) return;
    down.add(id(e));
    try {
      canvas.setPointerCapture(e.pointerId); // a finger sliding off the canvas still lets go
    } catch (err) {
      // the pointer is already gone
    }
    push(DOWN, ...toCanvas(e), id(e));
  });
  canvas.addEventListener('pointermove', (e) => {
    // The mouse moves the pointer also with no button down (the hover highlight).
    if (down.has(id(e)) || e.pointerType === 'mouse') push(MOVE, ...toCanvas(e), id(e));
  });
  const end = (cancelled) => (e) => {
    if (!cancelled) audioUnlock();
    if (!down.delete(id(e))) return;
    // A cancelled touch lets go outside every control.
    if (cancelled) push(UP, -1, -1, id(e));
    else push(UP, ...toCanvas(e), id(e));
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
      if (!e.repeat) push(DEV_TOGGLE, 0, 0, MOUSE);
      return;
    }
    const key = gameKey(e);
    if (key === null) return;
    e.preventDefault(); // no focus walk, no history step, no scrolling
    if (!e.repeat) push(KEY, key, 0, MOUSE); // a held key acts once
  });
}
