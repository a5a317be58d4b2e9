#!/usr/bin/env bash
# Installs the Debian packages the build, the game and its tests need, when
# any is missing (sudo when not root). Safe to run again: it does nothing then.
set -euo pipefail

packages=(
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

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
