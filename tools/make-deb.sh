#!/usr/bin/env bash
# Builds the Debian package build/deb/times-tables_<version>_<arch>.deb with
# Debian's own tools from a copy of this tree (the clone's files, committed or
# not; nothing ignored), then checks it with lintian: errors fail the build.
# Usage: tools/make-deb.sh [JOBS]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
jobs=${1:-$(nproc)}
out="$root/build/deb"
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
tree="$out/times-tables-$version"

rm -rf "$out"
mkdir -p "$tree"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [[ -e $f ]] && printf '%s\0' "$f"; done |
    tar --null -T - -cf -) | tar -xf - -C "$tree"

(cd "$tree" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -b -us -uc)

deb=$(ls "$out"/times-tables_"$version"_*.deb)
echo "make-deb: $deb"
lintian --info --display-info --fail-on error "$deb"
echo "make-deb: lintian reports no errors"
