#!/usr/bin/env bash
# Installs the Debian packages a part of the project needs, when any is
# missing (sudo when not root). Safe to run again: it does nothing then.
#   tools/install-deps.sh       the desktop game, its tests and benchmarks
#   tools/install-deps.sh web   the browser build and its tests
#   tools/install-deps.sh deb   the Debian package build and its check
#   tools/install-deps.sh fuzz  the start-up fuzzer (make fuzz, make test)
set -euo pipefail

native=(
  # toolchain
  g++ cmake ninja-build pkg-config make
  # the game: window, text, sound, SVG images; INI parsing; lock-code digest
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libboost-dev libsodium-dev
  # reading questions aloud: the speech synthesiser and its voices for all ten languages
  libespeak-ng-dev espeak-ng-data
  # the fonts the game reads where these packages put them; icons drawn from SVG
  fonts-sil-andika fonts-dejavu-core librsvg2-bin
  # validators of the menu entry, the AppStream data and the man page
  desktop-file-utils appstream man-db dpkg-dev
  # the texts: po/*.po checked by msgfmt and turned into C++ by tools/po-gen.py
  gettext python3
  # tests and benchmarks
  googletest libgtest-dev libbenchmark-dev
  # the desktop end-to-end test: a virtual X server, window control, screenshots
  xvfb xauth xdotool x11-utils imagemagick
)
deb=(
  # Debian's package tools and the package check
  build-essential debhelper dpkg-dev fakeroot lintian git
  # the package's build dependencies (debian/control)
  cmake ninja-build pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libboost-dev libsodium-dev libespeak-ng-dev librsvg2-bin gettext python3
)
web=(
  # the wasm build (em++ 3.1.6; its JS optimiser needs acorn); Boost's INI parser
  emscripten node-acorn libboost-dev cmake ninja-build
  # the texts from po/*.po, as for the desktop
  gettext python3
  # fonts: the Debian files, cut and packed as WOFF2; icons drawn from SVG
  fonts-sil-andika fonts-dejavu-core python3-fonttools python3-brotli librsvg2-bin
  # precompressed copies of the page's files for the server to send
  brotli gzip
  # the browser tests in three engines (playwright-core and puppeteer-core come
  # from npm, see tests/web): Chromium; Firefox ESR, driven over WebDriver BiDi;
  # WebKitGTK's MiniBrowser and its WebDriver, shown on a virtual X server;
  # a private PulseAudio null sink, without which Firefox keeps its audio suspended
  chromium firefox-esr webkit2gtk-driver xvfb xauth pulseaudio
  # the system's speech service and its espeak-ng voices, which the engines'
  # speech synthesis reads questions aloud with in the speech test
  speech-dispatcher speech-dispatcher-espeak-ng
)

fuzz=(
  # libFuzzer and the sanitizer runtimes come with Debian's clang
  clang libclang-rt-14-dev
)

case "${1:-native}" in
  native) packages=("${native[@]}") ;;
  web) packages=("${web[@]}") ;;
  deb) packages=("${deb[@]}") ;;
  fuzz) packages=("${fuzz[@]}") ;;
  *) echo "usage: $0 [native|web|deb|fuzz]" >&2; exit 2 ;;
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
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
