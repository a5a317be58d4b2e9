// A phone held sideways shows the game as a narrow column whose texts are too
// small to read: a note over the game asks to turn it upright, and takes the
// taps meanwhile. Desktop windows (no touch screen) keep the column.

// The narrowest upright phone the game is laid out for, in CSS pixels: a
// sideways column narrower than that is too small for its texts.
const narrowest = 320;

let note = null; // the note's element, made once its text is known
let text = '';

function touchScreen() {
  return navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches;
}

// Whether the viewport (CSS pixels) is a touch screen held sideways.
export function sideways(width, height) {
  return width > height && height * height / width < narrowest && touchScreen();
}

// Where the page runs as an app or full screen, the browser may hold it
// upright; elsewhere it refuses, and the note stays the answer.
function askPortrait() {
  const app = matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches || document.fullscreenElement;
  if (!app || !screen.orientation?.lock) return;
  try {
    screen.orientation.lock('portrait').catch(() => {});
  } catch (e) {
    // not offered here
  }
}

// The note's text in the game's language (the game tells it with its language).
export function setText(t) {
  text = t || text;
  if (note) note.lastChild.textContent = text;
}

// Shows or hides the note for the viewport as it is now.
export function update() {
  const show = sideways(window.innerWidth, window.innerHeight) && text !== '';
  if (show && !note) {
    note = document.createElement('div');
    note.className = 'upright';
    note.setAttribute('role', 'alert');
    note.appendChild(document.createElement('span')).className = 'phone';
    note.appendChild(document.createElement('p')).textContent = text;
    // Taps on the note never reach the game beneath it.
    for (const type of ['pointerdown', 'pointerup', 'pointermove']) note.addEventListener(type, (e) => e.preventDefault());
    document.body.appendChild(note);
    askPortrait();
  } else if (!show && note) {
    note.remove();
    note = null;
  }
  return show;
}
