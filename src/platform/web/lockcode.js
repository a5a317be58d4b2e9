// The lock code's digest: Argon2id (npm @noble/hashes) written in the
// "$argon2id$v=19$m=...,t=...,p=...$salt$hash" form that libsodium's
// crypto_pwhash_str writes on the desktop, with the desktop's costs, so a
// settings text verifies on either. The library is not on the start path: it
// is fetched when a lock keypad first shows (prepare) and runs synchronously
// once loaded.
let argon2 = null;
let loading = null;
let failedAt = -Infinity;
const retryMs = 3000; // the keypad asks every frame; a failed load is retried this much later

// Starts loading the library (once); resolves when it is ready or failed.
export function prepare() {
  if (!loading && performance.now() - failedAt >= retryMs) {
    loading = import('./digest/argon2.js').then((m) => { argon2 = m; }, (e) => {
      loading = null;
      failedAt = performance.now();
      console.warn('times-tables: lock-code digest not loaded:', e);
    });
  }
  return loading ?? Promise.resolve();
}

export function ready() {
  return argon2 !== null;
}

// Whether the library is on its way (a failed load is not: it is tried again
// at the next request).
export function pending() {
  return argon2 === null && loading !== null;
}

// The desktop's costs (crypto_pwhash_OPSLIMIT_INTERACTIVE, 8 MiB) and sizes.
const costs = { t: 2, m: 8192, p: 1 };
const saltBytes = 16, hashBytes = 32;
// Costs beyond these in a stored text are not ours: refused rather than run
// (the game's own bounds, src/modules/parent_digest.h: memory and passes at
// most doubled, their product at most three times).
const limits = { t: 4, m: 16384, p: 1, work: 3 * costs.m * costs.t };

// Unpadded standard base64, as libsodium writes it.
function toBase64(bytes) {
  return btoa(String.fromCharCode(...bytes)).replace(/=+$/, '');
}

function fromBase64(text) {
  const bin = atob(text + '='.repeat((4 - (text.length % 4)) % 4));
  return Uint8Array.from(bin, (c) => c.charCodeAt(0));
}

function run(kind, secret, salt, c, dkLen) {
  const fn = kind === 'i' ? argon2.argon2i : argon2.argon2id;
  return fn(new TextEncoder().encode(secret), salt, { t: c.t, m: c.m, p: c.p, dkLen });
}

// A fresh digest of the secret; null while the library is not loaded.
export function create(secret) {
  if (!argon2) {
    prepare();
    return null;
  }
  const salt = crypto.getRandomValues(new Uint8Array(saltBytes));
  const hash = run('id', secret, salt, costs, hashBytes);
  return `$argon2id$v=19$m=${costs.m},t=${costs.t},p=${costs.p}$${toBase64(salt)}$${toBase64(hash)}`;
}

const form = /^\$argon2(id|i)\$v=19\$m=(\d{1,9}),t=(\d{1,9}),p=(\d{1,3})\$([A-Za-z0-9+/]{11,})\$([A-Za-z0-9+/]{22,})$/;

// Whether the secret matches the digest (false too while not loaded).
export function verify(digest, secret) {
  if (!argon2) {
    prepare();
    return false;
  }
  const f = form.exec(digest);
  if (!f) return false;
  const c = { t: Number(f[3]), m: Number(f[2]), p: Number(f[4]) };
  if (c.t < 1 || c.t > limits.t || c.p < 1 || c.p > limits.p || c.m < 8 * c.p || c.m > limits.m ||
      c.m * c.t > limits.work) return false;
  let salt, want;
  try {
    salt = fromBase64(f[5]);
    want = fromBase64(f[6]);
  } catch (e) {
    return false;
  }
  const got = run(f[1], secret, salt, c, want.length);
  let diff = 0;
  for (let i = 0; i < want.length; i++) diff |= got[i] ^ want[i];
  return diff === 0;
}
