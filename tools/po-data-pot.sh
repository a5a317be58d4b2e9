#!/usr/bin/env bash
# Prints po/data/times-tables-desktop.pot: the translatable fields of the menu
# entry and of the AppStream data, taken from their templates in data/ by
# xgettext (the XML through AppStream's ITS rules). No date in the header, so
# the same templates always give the same file.
# Usage: tools/po-data-pot.sh > po/data/times-tables-desktop.pot
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
its=${TT_METAINFO_ITS:-/usr/share/gettext/its/metainfo.its}
[[ -f $its ]] || { echo "po-data-pot: no $its (Debian package appstream)" >&2; exit 1; }
app_id=org.timestables.TimesTables
work=$(mktemp -d /tmp/tt-po-data-XXXXXX)
trap 'rm -rf "$work"' EXIT

cd "$root"
common=(--add-comments --from-code=UTF-8 --package-name=times-tables --no-wrap)
xgettext "${common[@]}" -L Desktop -o "$work/all.pot" "data/$app_id.desktop.in" 2> >(grep -v -e "msgid-bugs-address" -e "Makevars" -e "MSGID_BUGS_ADDRESS" >&2)
xgettext "${common[@]}" --its="$its" -j -o "$work/all.pot" "data/$app_id.metainfo.xml.in" 2> >(grep -v -e "msgid-bugs-address" -e "Makevars" -e "MSGID_BUGS_ADDRESS" >&2)
sed -e '1,4c\
# The menu entry and software-centre texts of Times Tables, made from\
# data/*.desktop.in and data/*.metainfo.xml.in by tools/po-data-pot.sh.' \
    -e '/^"POT-Creation-Date: /d' \
    -e 's/^"Content-Type: text\/plain; charset=CHARSET\\n"$/"Content-Type: text\/plain; charset=UTF-8\\n"/' \
    "$work/all.pot"
