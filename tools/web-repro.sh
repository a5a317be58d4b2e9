#!/usr/bin/env bash
# Checks that the browser build is reproducible: the source tree (its tracked
# and untracked files, as they are now) is copied to another folder and built
# there from scratch; the result must equal build/web/ byte for byte. An
# installed copy of the game then downloads again only the files that changed.
# Run after tools/web-build.sh (make web); the npm packages are shared.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
built="${WEB_OUT:-$root/build/web}"
[[ -f "$built/sw.js" ]] || { echo "web-repro: $built has no build; run make web" >&2; exit 1; }

tmp="$(mktemp -d "${TMPDIR:-/tmp}/tt-web-repro.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/src"
(cd "$root" && git ls-files -z -co --exclude-standard | tar --null -T - -cf -) | tar -xf - -C "$tmp/src"

WEB_OUT="$tmp/out" WEB_WORK="$tmp/cmake" WEB_NPM="$root/build/web-npm" "$tmp/src/tools/web-build.sh" >"$tmp/log" 2>&1 ||
  { cat "$tmp/log" >&2; echo "web-repro: the second build failed" >&2; exit 1; }

if ! diff -r "$built" "$tmp/out" >"$tmp/diff"; then
  cat "$tmp/diff" >&2
  echo "web-repro: two builds of the same source differ" >&2
  exit 1
fi
echo "web-repro: two builds in different folders are identical ($(find "$built" -type f | wc -l) files)"
