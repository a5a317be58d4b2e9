#!/usr/bin/env bash
# The browser tests: the build in build/web/ played in the system's browsers,
# all from Debian: headless Chromium through npm playwright-core, headless
# Firefox ESR over WebDriver BiDi through npm puppeteer-core, and WebKitGTK's
# MiniBrowser through WebKitWebDriver under Xvfb (the npm packages installed
# into tests/web/ from its lock, with no browser download).
#   tools/web-test.sh                        every test, the engine tests in all three engines
#   TT_ENGINES=firefox tools/web-test.sh     only the engine tests, in the engines named
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tests="$root/tests/web"
only_engines="${TT_ENGINES:-}"
engines="${TT_ENGINES:-chromium,firefox,webkit}"
declare -A needs=([chromium]="chromium:chromium" [firefox]="firefox-esr:firefox-esr pulseaudio:pulseaudio"
  [webkit]="WebKitWebDriver:webkit2gtk-driver Xvfb:xvfb pulseaudio:pulseaudio")
for e in ${engines//,/ }; do
  [[ -n ${needs[$e]:-} ]] || { echo "web-test: TT_ENGINES: no engine \"$e\" (chromium, firefox, webkit)" >&2; exit 2; }
  for pair in ${needs[$e]}; do
    command -v "${pair%%:*}" >/dev/null || { echo "web-test: ${pair%%:*} is missing (Debian package ${pair#*:})" >&2; exit 1; }
  done
done
# Installed again only when the lock changed (a copy of it is kept beside the packages).
if [[ ! -d "$tests/node_modules/puppeteer-core" ]] || ! cmp -s "$tests/package-lock.json" "$tests/node_modules/.tt-lock.json"; then
  (cd "$tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error &&
    cp package-lock.json node_modules/.tt-lock.json)
fi
cd "$tests"
export TT_ENGINES="$engines"
# Every *.test.mjs file here, one at a time (they share the machine's browsers);
# with TT_ENGINES, only the engine tests.
if [[ -n $only_engines ]]; then
  exec node --test --test-concurrency=1 engines*.test.mjs
fi
exec node --test --test-concurrency=1 *.test.mjs
