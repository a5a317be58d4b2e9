// Debian's Firefox ESR, headless, over WebDriver BiDi through puppeteer-core
// (which downloads no browser): a fresh profile, the device's viewport and
// pixel ratio, taps as touch pointers. Its sound goes to the null sink of
// pulse.mjs: without an output device its audio would stay suspended.
import puppeteer from 'puppeteer-core';
import { pageCalls, reportViolations, scratch } from './common.mjs';

export const firefoxPath = process.env.TT_FIREFOX || '/usr/bin/firefox-esr';

export async function launch({ width, height, dpr = 1, touch = true, sound = {} }) {
  const home = scratch('firefox');
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: firefoxPath, headless: true, userDataDir: home.dir + '/profile',
    env: { ...process.env, ...home.env, ...sound },
    extraPrefsFirefox: { 'browser.shell.checkDefaultBrowser': false, 'datareporting.policy.dataSubmissionEnabled': false,
      // A touch screen as the page sees it (navigator.maxTouchPoints): the viewport's touch emulation leaves it 0.
      ...(touch ? { 'dom.maxtouchpoints.testing.value': 5 } : {}) },
  });
  const page = (await browser.pages())[0] || await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: dpr, hasTouch: touch, isMobile: touch });
  await page.evaluateOnNewDocument(reportViolations);
  return {
    ...pageCalls('firefox', page, touch),
    // The pixel ratio too changes in a running browser here.
    ratioFixed: false,
    setViewport: ({ width: w, height: h, dpr: r = dpr }) => page.setViewport({ width: w, height: h, deviceScaleFactor: r,
      hasTouch: touch, isMobile: touch }),
    close: async () => {
      await browser.close();
      home.remove();
    },
  };
}
