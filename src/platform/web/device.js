// Device services for the host: text crossing the wasm heap, the settings
// store, language, connectivity, links, randomness and the lock-code digest.
import * as digest from './lockcode.js';

const encoder = new TextEncoder();
const decoder = new TextDecoder();
let parked = null; // UTF-8 bytes waiting for the host to copy them out

export function text(u8, ptr, len) {
  return decoder.decode(u8.subarray(ptr, ptr + len));
}

// Parks a text for takeText; returns its length in bytes.
function park(s) {
  parked = encoder.encode(s);
  return parked.length;
}

export function takeText(u8, out, cap) {
  if (parked) u8.set(parked.subarray(0, cap), out);
  parked = null;
}

// localStorage replaces a key's value in one step: a failed write (quota,
// private mode) leaves the old text.
export function storageRead(key) {
  try {
    const v = window.localStorage.getItem(key);
    return v === null ? -1 : park(v);
  } catch (e) {
    return -1;
  }
}

export function storageWrite(key, value) {
  try {
    window.localStorage.setItem(key, value);
    return true;
  } catch (e) {
    kept = false;
    return false;
  }
}

// Whether what the game stores outlives the page: false where the browser
// blocks storage (or refused a write), true until then.
let kept = (() => {
  try {
    const s = window.localStorage;
    s.setItem('times-tables/probe', '1');
    s.removeItem('times-tables/probe');
    return true;
  } catch (e) {
    return false;
  }
})();

export function storageKept() {
  return kept;
}

// Another tab of the site wrote the game's storage (the lock set or removed
// there): the game reads it again before the lock acts. A whole clear counts.
let changed = false;
window.addEventListener('storage', (e) => {
  if (e.key === null || e.key.startsWith('times-tables/')) changed = true;
});

export function storageChanged() {
  const was = changed;
  changed = false;
  return was;
}

// Once a lock is set: a browser may clear a site's data when space runs short
// unless asked to keep it. It may say no (or ask the user); the lock works on.
export function storagePersist() {
  try {
    navigator.storage?.persist?.().catch(() => {});
  } catch (e) {
    // an old browser without the storage manager
  }
}

export function language() {
  const tag = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
  return park(tag.slice(0, 2).toLowerCase());
}

export function online() {
  return navigator.onLine !== false;
}

export function openUrl(url) {
  window.open(url, '_blank', 'noopener,noreferrer');
}

const word = new Uint32Array(1);
export function random32() {
  crypto.getRandomValues(word);
  return word[0];
}

export function digestPrepare() {
  digest.prepare();
}

export function digestCreate(secret) {
  try {
    const d = digest.create(secret);
    return d === null ? -1 : park(d);
  } catch (e) {
    return -1;
  }
}

export function digestVerify(stored, secret) {
  try {
    return digest.verify(stored, secret);
  } catch (e) {
    return false;
  }
}

// The page's language follows the game's.
export function setLanguage(code) {
  if (code && document.documentElement.lang !== code) document.documentElement.lang = code;
}
