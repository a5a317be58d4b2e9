#!/usr/bin/env bash
# Installs the Debian packages a part of the project needs, when any is
# missing (sudo when not root). Safe to run again: it does nothing then.
#   tools/install-deps.sh       the desktop game, its tests and benchmarks
#   tools/install-deps.sh web   the browser build and its tests
set -euo pipefail

native=(
  # toolchain
  g++ cmake ninja-build pkg-config make
  # the game: window, text, sound, SVG images; INI parsing; lock-code digest
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libboost-dev libsodium-dev
  # fonts copied next to the binary
  fonts-sil-andika fonts-dejavu-core
  # tests and benchmarks
  googletest libgtest-dev libbenchmark-dev
  # the desktop end-to-end test: a virtual X server, window control, screenshots
  xvfb xauth xdotool x11-utils imagemagick
)
web=(
  # the wasm build (em++ 3.1.6; its JS optimiser needs acorn); Boost's INI parser
  emscripten node-acorn libboost-dev cmake ninja-build
  # fonts: the Debian files, cut and packed as WOFF2; icons drawn from SVG
  fonts-sil-andika fonts-dejavu-core python3-fonttools python3-brotli librsvg2-bin
  # precompressed copies of the page's files for the server to send
  brotli gzip
  # the browser tests (playwright-core comes from npm, see tests/web)
  chromium
)

case "${1:-native}" in
  native) packages=("${native[@]}") ;;
  web) packages=("${web[@]}") ;;
  *) echo "usage: $0 [native|web]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${1:-native} == web ]] && ! command -v npm >/dev/null && missing+=(npm)
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
