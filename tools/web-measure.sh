#!/usr/bin/env bash
# What the browser game in build/web/ costs on a phone in headless Chromium,
# beside an idle page and a page clearing a same-size canvas every frame
# measured in the same run: renderer and GPU CPU on the still lock question and
# the main menu (unthrottled and 4x CPU), bytes over the wire on a first and a
# repeat visit, first frame at 4x CPU and on Fast 3G. Median (min–max) of RUNS
# runs (default 5), SECS seconds per CPU window (default 4); then a first
# visit's bytes and answers in each engine (TT_ENGINES picks them). See web-measure.mjs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tests="$root/tests/web"
command -v chromium >/dev/null || { echo "web-measure: chromium is missing (Debian package chromium)" >&2; exit 1; }
[[ -f "${WEB_OUT:-$root/build/web}/sw.js" ]] || { echo "web-measure: no build; run make web" >&2; exit 1; }
# Installed again only when the lock changed (a copy of it is kept beside the packages).
if [[ ! -d "$tests/node_modules/puppeteer-core" ]] || ! cmp -s "$tests/package-lock.json" "$tests/node_modules/.tt-lock.json"; then
  (cd "$tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error &&
    cp package-lock.json node_modules/.tt-lock.json)
fi
exec node "$root/tools/web-measure.mjs"
