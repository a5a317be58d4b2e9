#!/usr/bin/env bash
# What checking one lock code costs at several Argon2id costs: libsodium (the
# desktop) and the browser build's @noble/hashes in Node (V8, Chromium's engine),
# side by side in the same run, so the bound on a stored digest's cost can be
# set from figures (see src/modules/parent_digest.h). The game's own cost first.
# Usage: tools/digest-cost.sh [M,T ...]   (KiB and passes; RUNS=7 checks each)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
costs=("$@")
[[ ${#costs[@]} -gt 0 ]] || costs=(8192,2 16384,2 8192,4 16384,4 32768,8)
web="$root/build/web/digest"
[[ -f $web/argon2.js ]] || { echo "digest-cost: no $web/argon2.js (make web)" >&2; exit 2; }
work=$(mktemp -d /tmp/tt-digest-cost-XXXXXX)
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/digest-cost" "$root/tools/digest-cost.c" $(pkg-config --cflags --libs libsodium)
"$work/digest-cost" "${costs[@]}"
node "$root/tools/digest-cost.mjs" "$web" "${costs[@]}"
