#!/usr/bin/env bash
# The browser tests: the build in build/web/ played in the system's headless
# Chromium through npm playwright-core (installed into tests/web/ from its lock).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tests="$root/tests/web"
command -v chromium >/dev/null || { echo "web-test: chromium is missing (Debian package chromium)" >&2; exit 1; }
# Installed again only when the lock changed (a copy of it is kept beside the packages).
if [[ ! -d "$tests/node_modules/playwright-core" ]] || ! cmp -s "$tests/package-lock.json" "$tests/node_modules/.tt-lock.json"; then
  (cd "$tests" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error && cp package-lock.json node_modules/.tt-lock.json)
fi
cd "$tests"
# Every *.test.mjs file here, one at a time (they share the machine's browsers).
exec node --test --test-concurrency=1 *.test.mjs
