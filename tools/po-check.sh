#!/usr/bin/env bash
# Checks the translator files: every po/*.po passes msgfmt --check with every
# message translated and none fuzzy; the template is what po/en.po generates;
# each translation covers every entry of the template under the same English
# text; and the generator refuses a file that could smuggle code or lose ids.
# The same for the menu entry and AppStream texts in po/data/: one complete
# file for every language of po/LINGUAS, its template what data/ gives.
# Usage: tools/po-check.sh
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
py=/usr/bin/python3
gen="$root/tools/po-gen.py"
failed=0
fail() { echo "po-check: FAIL: $*" >&2; failed=1; }

for po in "$root"/po/*.po; do
    name=${po#"$root"/}
    if ! stats=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1); then
        fail "$name: msgfmt --check: $stats"
        continue
    fi
    echo "$name: $stats"
    [[ $stats == *fuzzy* || $stats == *untranslated* ]] && fail "$name: $stats"
    [[ $name == po/en.po ]] && continue
    msgcmp "$po" "$root/po/times-tables.pot" 2>/dev/null || fail "$name: entries of po/times-tables.pot missing or with another English text (msgcmp $name po/times-tables.pot)"
done

if ! diff -u "$root/po/times-tables.pot" <("$py" "$gen" pot "$root/po/en.po") >/dev/null; then
    fail "po/times-tables.pot is not what po/en.po gives: run $py tools/po-gen.py pot po/en.po > po/times-tables.pot"
fi

# The menu entry and AppStream texts.
data_pot="$root/po/data/times-tables-desktop.pot"
if ! diff -u "$data_pot" <("$root/tools/po-data-pot.sh") >/dev/null; then
    fail "po/data/times-tables-desktop.pot is not what data/ gives: run tools/po-data-pot.sh > po/data/times-tables-desktop.pot"
fi
[[ $(readlink "$root/po/data/LINGUAS") == ../LINGUAS ]] || fail "po/data/LINGUAS is not the link to ../LINGUAS"
languages=$(sed -e 's/#.*//' "$root/po/LINGUAS" | tr -s ' \t' '\n' | sed '/^$/d')
for code in $languages; do
    [[ -f $root/po/data/$code.po ]] || fail "po/LINGUAS has $code but there is no po/data/$code.po"
done
for po in "$root"/po/data/*.po; do
    name=${po#"$root"/} code=$(basename "$po" .po)
    grep -qx "$code" <<<"$languages" || fail "$name: $code is not in po/LINGUAS"
    if ! stats=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1); then
        fail "$name: msgfmt --check: $stats"
        continue
    fi
    echo "$name: $stats"
    [[ $stats == *fuzzy* || $stats == *untranslated* ]] && fail "$name: $stats"
    msgcmp "$po" "$data_pot" 2>/dev/null || fail "$name: entries of po/data/times-tables-desktop.pot missing or with another English text (msgcmp $name po/data/times-tables-desktop.pot)"
done

# French sets a no-break space (U+00A0) before ":" "!" "?" and never an ordinary
# one before them or before ";", so a sign never wraps onto a line of its own.
# (The search words of the menu entry are separated by bare semicolons.)
if ! french=$("$py" - "$gen" "$root/po/fr.po" "$root/po/data/fr.po" <<'PY'
import importlib.util, re, sys
found = importlib.util.spec_from_file_location("po_gen", sys.argv[1])
po_gen = importlib.util.module_from_spec(found)
found.loader.exec_module(po_gen)
for path in sys.argv[2:]:
    for e in po_gen.read_po(path)[1:]:
        for text in e.msgstr.values():
            if re.search(r" [:;!?]|[^\u00a0][:!?]", text):
                print(f"po/{path.rsplit('/po/', 1)[-1]}: {text!r} wants a no-break space (U+00A0) before : ! ?")
PY
); then
    fail "the French spacing check could not read po/fr.po or po/data/fr.po"
fi
while IFS= read -r bad; do
    [[ -n $bad ]] && fail "$bad"
done <<<"$french"

# The generator on files it must refuse (the build stops on them).
work=$(mktemp -d /tmp/tt-po-check-XXXXXX)
trap 'rm -rf "$work"' EXIT
header='msgid ""
msgstr ""
"Language: xx\n"
"Content-Type: text/plain; charset=UTF-8\n"'
refuse() { # refuse WHAT HEADER-LINE BODY
    printf '%s\n%s\n\n%s\n' "$header" "$2" "$3" >"$work/xx.po"
    printf '%s\n' "$header" >"$work/en.po"
    echo xx >"$work/LINGUAS"
    if "$py" "$gen" cpp "$work/out.cpp" "$work/LINGUAS" "$work/en.po" "$work/xx.po" 2>/dev/null; then
        fail "po-gen.py accepted $1"
    fi
}
refuse "code in a plural rule" '"Plural-Forms: nplurals=2; plural=(n != 1) + system(\"x\");\n"' \
    "$(printf 'msgctxt "0"\nmsgid "Back"\nmsgstr "Zurück"')"
refuse "an entry without its text id" '' "$(printf 'msgid "Back"\nmsgstr "Zurück"')"
refuse "a broken string" '' "$(printf 'msgctxt "0"\nmsgid "Back"\nmsgstr "Zur"ück"')"

[[ $failed -eq 0 ]] && echo "po-check: OK"
exit $failed
