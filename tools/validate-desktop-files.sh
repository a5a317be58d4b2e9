#!/usr/bin/env bash
# The menu entry, the AppStream data and the man page through Debian's own
# validators (no network), the version they and the package carry, and the
# translations po/data/ gave them: each language of po/LINGUAS in both.
# Usage: tools/validate-desktop-files.sh BUILD_DIR VERSION
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR VERSION}
version=${2:?usage: $0 BUILD_DIR VERSION}
app_id=org.timestables.TimesTables
src="$(cd "$(dirname "$0")/.." && pwd)"
failures=0
fail() { echo "validate: FAIL: $*" >&2; failures=$((failures + 1)); }

desktop="$build/data/$app_id.desktop"
metainfo="$build/data/$app_id.metainfo.xml"
man="$build/data/times-tables.6"

# Hints are advice (the entry sits in both Education and Game on purpose); errors fail.
if out=$(desktop-file-validate "$desktop" 2>&1); then
    [[ -z $out ]] || echo "$out"
    ! grep -qE ': (error|warning):' <<<"$out" || fail "desktop-file-validate: $out"
else
    fail "desktop-file-validate: $out"
fi

appstreamcli validate --no-net --no-color "$metainfo" || fail "appstreamcli validate rejects $metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
grep -q "<binary>times-tables</binary>" "$metainfo" || fail "the metainfo does not name the binary"
grep -q "^Icon=$app_id\$" "$desktop" || fail "the menu entry's icon is not $app_id"

# Each language's name, line and search words in the menu entry; its name,
# summary, paragraphs and caption in the AppStream data; English as the default.
for key in Name GenericName Comment Keywords; do
    grep -q "^$key=" "$desktop" || fail "the menu entry has no $key"
done
for code in $(sed -e 's/#.*//' "$src/po/LINGUAS"); do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$code\]=." "$desktop" || fail "the menu entry has no $key[$code]"
    done
    for element in name summary p caption; do
        want=$(grep -c "<$element>" "$metainfo")
        got=$(grep -c "<$element xml:lang=\"$code\">" "$metainfo" || true)
        [[ $got == "$want" ]] || fail "the metainfo has $got <$element> in $code for $want in English"
    done
done

# man prints groff's warnings on stderr; any is a fault.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$man" 2>&1 >/dev/null) || fail "man cannot format $man"
[[ -z $warnings ]] || fail "man --warnings: $warnings"
grep -q "\"times-tables $version\"" "$man" || fail "the man page does not carry version $version"

changelog=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
[[ $changelog == "$version" ]] || fail "debian/changelog is at $changelog, the build at $version"

[[ $failures == 0 ]] || exit 1
echo "validate: OK"
