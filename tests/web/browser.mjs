// Headless Chromium from the system (never a downloaded one) through
// playwright-core, the build served on 127.0.0.1 with make serve's server and
// its headers, and the devices the game is played on.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';
import { scaled } from './time.mjs';

export const buildDir = path.resolve(process.env.WEB_OUT || new URL('../../build/web', import.meta.url).pathname);

// The link addresses the build was given (TT_RATE_URL, TT_TRANSLATE_URL in
// the wasm build's cache); '' for one it was not given.
export function buildLinks() {
  const work = process.env.WEB_WORK || new URL('../../build/web-cmake', import.meta.url).pathname;
  const cache = fs.readFileSync(path.join(work, 'CMakeCache.txt'), 'utf8');
  const value = (name) => (new RegExp(`^${name}:STRING=(.*)$`, 'm').exec(cache) || [])[1] || '';
  return { rate: value('TT_RATE_URL'), translate: value('TT_TRANSLATE_URL') };
}

export const devices = {
  phone: { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
  tablet: { viewport: { width: 800, height: 1280 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  landscape: { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1, isMobile: false, hasTouch: false },
};

export function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not on PATH
    }
  }
  throw new Error('no Chromium on PATH (Debian package chromium)');
}

// Serves the build on 127.0.0.1 at a free port; log sees every answer (serve.mjs).
export async function server(log = null) {
  const s = await serve(buildDir, '127.0.0.1', 0, log);
  return { url: `http://127.0.0.1:${s.address().port}/`, close: () => new Promise((r) => { s.close(r); s.closeAllConnections(); }) };
}

function chromiumArgs() {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// A browser for many contexts at once (each its own window, so each draws
// while the others do; the pages of one context take turns).
export function launch() {
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args: chromiumArgs() });
}

// A persistent context (a fresh profile each time) emulating a device;
// prefs go into the profile's preferences, options to the context.
export async function open(device, { prefs = null, ...options } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tt-chromium-'));
  if (prefs) {
    fs.mkdirSync(path.join(profile, 'Default'));
    fs.writeFileSync(path.join(profile, 'Default', 'Preferences'), JSON.stringify(prefs));
  }
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: true, args: chromiumArgs(), ...devices[device], ...options,
  });
  // Playwright's own waits (30 s) stretched as every other time-out on a busy machine.
  context.setDefaultTimeout(scaled(30000));
  // Every page runs under the server's Content-Security-Policy: whatever it
  // refuses fails the test when the browser is closed.
  const violations = [];
  await context.addInitScript(() => {
    document.addEventListener('securitypolicyviolation', (e) => {
      console.error(`tt-policy: ${e.effectiveDirective} refused ${e.blockedURI || 'inline'} (${e.sourceFile}:${e.lineNumber})`);
    }, true);
  });
  context.on('console', (m) => {
    if (/^tt-policy: |Content Security Policy/.test(m.text())) violations.push(m.text());
  });
  const close = async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
    assert.deepEqual(violations, [], 'the page broke its Content-Security-Policy');
  };
  return { context, page: context.pages()[0] || await context.newPage(), close, profile, violations };
}
