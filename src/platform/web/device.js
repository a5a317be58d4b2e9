// Device services for the host: text crossing the wasm heap, the settings
// store, language, connectivity, links, randomness and the lock-code digest.
import sodium from 'libsodium-wrappers-sumo';

const encoder = new TextEncoder();
const decoder = new TextDecoder();
let parked = null; // UTF-8 bytes waiting for the host to copy them out

export const sodiumReady = sodium.ready;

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
    return false;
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

// The same Argon2id form and costs as the desktop build writes.
const memLimit = 8 << 20;
export function digestCreate(secret) {
  try {
    return park(sodium.crypto_pwhash_str(secret, sodium.crypto_pwhash_OPSLIMIT_INTERACTIVE, memLimit));
  } catch (e) {
    return -1;
  }
}

export function digestVerify(digest, secret) {
  try {
    return sodium.crypto_pwhash_str_verify(digest, secret);
  } catch (e) {
    return false;
  }
}
