#!/usr/bin/env bash
# The built package on this machine, end to end: apt installs it (pulling only
# Debian packages), the installed game names its version, opens its window
# under Xvfb and plays through the intro and the lock question (tools/e2e-desktop.sh),
# starts as the menu entry says, and apt remove takes away every file the
# package installed. Installs system-wide: needs root (or sudo).
# Usage: tools/deb-e2e.sh [DEB]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
deb=${1:-$(ls "$root"/build/deb/times-tables_*_*.deb | grep -v dbgsym | head -n 1)}
[[ -f $deb ]] || { echo "deb-e2e: no package; run make deb" >&2; exit 2; }
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
fail() { echo "deb-e2e: FAIL: $*" >&2; exit 1; }

export DEBIAN_FRONTEND=noninteractive
# A failed check still takes the package off this machine.
trap 'dpkg-query -W times-tables >/dev/null 2>&1 && "${sudo[@]}" apt-get remove -y -q times-tables >/dev/null' EXIT
"${sudo[@]}" apt-get install -y -q -o DPkg::Lock::Timeout=600 "$(realpath "$deb")"
mapfile -t files < <(dpkg -L times-tables | while read -r f; do [[ -f $f || -L $f ]] && echo "$f"; done)
echo "deb-e2e: ${#files[@]} files installed"

version=$(dpkg-query -W -f='${Version}' times-tables)
[[ $(/usr/games/times-tables --version) == "times-tables $version" ]] || fail "--version does not say $version"
# A user's path on Debian (/etc/login.defs ENV_PATH; root's has no games folder).
user_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs)
on_path() { PATH=$user_path command -v "$1"; }
[[ $(on_path times-tables) == /usr/games/times-tables ]] || fail "times-tables is not on a user's path"
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/org.timestables.TimesTables.desktop)
[[ $(on_path "${exec_line%% *}") == /usr/games/times-tables ]] || fail "the menu entry runs $exec_line"

"$root/tools/e2e-desktop.sh" "$(on_path "${exec_line%% *}")" || fail "the installed game failed the desktop check"

# Without a display, and without its data folder: one line, a failure status, at once.
one_line_failure() { # one_line_failure WHAT PATTERN
    local rc=0 err
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 3 /usr/games/times-tables 2>&1 >/dev/null) || rc=$?
    [[ $rc != 0 && $rc != 124 && $(printf '%s\n' "$err" | wc -l) == 1 && $err == $2 ]] ||
        fail "$1: exit $rc, stderr \"$err\""
    echo "$1: $err"
}
one_line_failure "no display" "times-tables: no display*"
"${sudo[@]}" mv /usr/share/games/times-tables /usr/share/games/times-tables.away
one_line_failure "data renamed away" "times-tables: no game data*/usr/share/games/times-tables/*"
"${sudo[@]}" mv /usr/share/games/times-tables.away /usr/share/games/times-tables

"${sudo[@]}" apt-get remove -y -q -o DPkg::Lock::Timeout=600 times-tables
left=()
for f in "${files[@]}"; do [[ -e $f || -L $f ]] && left+=("$f"); done
[[ ${#left[@]} -eq 0 ]] || fail "left behind after apt remove: ${left[*]}"
[[ ! -e /usr/share/games/times-tables ]] || fail "/usr/share/games/times-tables is left behind"
echo "deb-e2e: OK"
