#!/usr/bin/env bash
# Installs the Debian packages the browser build and its tests need, when any
# is missing (sudo when not root). Safe to run again: it does nothing then.
set -euo pipefail

packages=(
  # the wasm build (em++ 3.1.6; its JS optimiser needs acorn); Boost's INI parser
  emscripten node-acorn libboost-dev cmake ninja-build
  # fonts: the Debian files, cut and packed as WOFF2; icons drawn from SVG
  fonts-sil-andika fonts-dejavu-core python3-fonttools python3-brotli librsvg2-bin
  # the browser tests
  chromium
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
command -v npm >/dev/null || missing+=(npm)
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
