// Debian's Chromium, headless, through playwright-core: a fresh profile, the
// device's viewport, pixel ratio and touch screen.
import { chromium } from 'playwright-core';
import { chromiumPath } from '../browser.mjs';
import { pageCalls, reportViolations, scratch } from './common.mjs';

export async function launch({ width, height, dpr = 1, touch = true, speech = false, sound = {} }) {
  const home = scratch('chromium');
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  // Linux Chromium offers the speech service's voices only when asked to.
  if (speech) args.push('--enable-speech-dispatcher');
  const context = await chromium.launchPersistentContext(home.dir + '/profile', {
    executablePath: chromiumPath(), headless: true, args, env: { ...process.env, ...home.env, ...sound },
    viewport: { width, height }, deviceScaleFactor: dpr, isMobile: touch, hasTouch: touch,
  });
  const page = context.pages()[0] || await context.newPage();
  await page.addInitScript(reportViolations);
  return {
    ...pageCalls('chromium', page, touch),
    ratioFixed: true, // a context's pixel ratio is set at launch
    setViewport: ({ width: w, height: h }) => page.setViewportSize({ width: w, height: h }),
    close: async () => {
      await context.close();
      home.remove();
    },
  };
}
