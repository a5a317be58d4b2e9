#!/usr/bin/env bash
# The runtime and the game never include a host's libraries: only
# src/platform/ may name SDL, emscripten, libsodium or libespeak-ng. Prints the offending lines and fails if any.
set -euo pipefail
cd "$(dirname "$0")/.."
if grep -rnE '#include *[<"](SDL|emscripten|sodium|espeak)' src --include='*.h' --include='*.cpp' | grep -v '^src/platform/'; then
    echo "a file outside src/platform/ includes a host library" >&2
    exit 1
fi
echo "layering: only src/platform/ includes host libraries"
