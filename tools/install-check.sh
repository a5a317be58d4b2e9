#!/usr/bin/env bash
# The install into a temporary prefix, as a Debian game: the layout, then,
# with the whole prefix moved elsewhere (so the binary must find its data
# relative to itself), the installed binary's command line, its refusals to
# start (no display, data missing) and a real start under Xvfb.
# Usage: tools/install-check.sh BUILD_DIR VERSION
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR VERSION}
version=${2:?usage: $0 BUILD_DIR VERSION}
app_id=org.timestables.TimesTables
src="$(cd "$(dirname "$0")/.." && pwd)"

work=$(mktemp -d /tmp/tt-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "install-check: FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$work/usr" >/dev/null

# 1. The layout.
p="$work/usr"
[[ -x $p/games/times-tables ]] || fail "no executable games/times-tables"
data="$p/share/games/times-tables"
for f in "$src"/src/assets/images/*.svg; do
    [[ -f $data/images/${f##*/} ]] || fail "image ${f##*/} not installed under share/games/times-tables/images"
done
for f in share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$app_id.svg share/man/man6/times-tables.6; do
    [[ -f $p/$f ]] || fail "$f not installed"
done
for size in 48 64 128 256; do
    png="$p/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    got=$(identify -format '%wx%h' "$png" 2>/dev/null || echo none)
    [[ $got == "${size}x${size}" ]] || fail "icon ${size}x${size} is $got"
done
fonts=$(find "$p" -iname '*.ttf' -o -iname '*.otf' -o -iname '*.woff*')
[[ -z $fonts ]] || fail "font files installed (Debian's font packages own them): $fonts"

# Everything below runs from a moved prefix.
mv "$work/usr" "$work/moved"
bin="$work/moved/games/times-tables"
data="$work/moved/share/games/times-tables"

# run ARGS...: sets rc, out, err, secs (runs without a display unless the caller sets one).
run() {
    local start=$SECONDS
    rc=0
    timeout 5 "$bin" "$@" >"$work/out" 2>"$work/err" || rc=$?
    secs=$((SECONDS - start))
    out=$(cat "$work/out") err=$(cat "$work/err")
}
lines() { [[ -z $1 ]] && echo 0 || printf '%s\n' "$1" | wc -l; }

# 2. The command line: arguments | exit status | stdout (glob) | stderr (glob).
while IFS='|' read -r args want_rc want_out want_err; do
    read -ra argv <<<"$args"
    run "${argv[@]}"
    # shellcheck disable=SC2053
    [[ $rc == "$want_rc" && $out == $want_out && $err == $want_err ]] ||
        fail "times-tables $args: exit $rc, stdout \"$out\", stderr \"$err\""
done <<EOF_CASES
--version|0|times-tables $version|
-v|0|times-tables $version|
--help|0|Usage: times-tables *--version*config.ini*|
-h|0|Usage: times-tables *|
--fullscreen|2||times-tables: unknown option '--fullscreen'*Usage: times-tables *
extra|2||times-tables: unknown option 'extra'*Usage: times-tables *
EOF_CASES

# 3. Start-up refusals: one line on stderr, a failure status, within 3 s, no window.
free_display=''
for n in $(seq 150 199); do
    [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]] && { free_display=":$n"; break; }
done
refusal() { # refusal WHAT PATTERN ENV...
    local what=$1 pattern=$2
    shift 2
    rc=0
    local start=$SECONDS
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" timeout 5 "$bin" >"$work/out" 2>"$work/err" || rc=$?
    secs=$((SECONDS - start)) err=$(cat "$work/err")
    [[ $rc != 0 && $rc != 124 && $secs -le 3 && $(lines "$err") == 1 && $err == $pattern ]] ||
        fail "$what: exit $rc after ${secs}s, stderr \"$err\""
}
refusal "no display" "times-tables: no display*DISPLAY*"
refusal "a display that refuses" "times-tables: no display*DISPLAY=$free_display refused*" DISPLAY="$free_display"

mv "$data" "$data-away"
refusal "data folder renamed away" "times-tables: no game data*share/games/times-tables/*"
mv "$data-away" "$data"

# 4. The moved install starts on a display: its window opens, a Czech first start
# reaches the lock question and stores its language, and no picture or font is missing.
source "$src/tools/xvfb.sh"
xvfb_pid='' app_pid=''
stop() { stop_pid "$app_pid"; stop_xvfb; app_pid=''; }
trap 'stop; rm -rf "$work"' EXIT
if start_xvfb "$work/xvfb.log"; then
    home="$work/home"
    mkdir -p "$home"
    DISPLAY=":$disp" HOME="$home" XDG_DATA_HOME="$home/data" LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8 \
        "$bin" >"$work/app.log" 2>&1 &
    app_pid=$!
    ini="$home/data/times-tables/config.ini" win=''
    for _ in $(seq 300); do
        kill -0 "$app_pid" 2>/dev/null || break
        [[ -n $win ]] || win=$(DISPLAY=":$disp" xdotool search --name '^Times Tables$' 2>/dev/null | head -n 1 || true)
        [[ -n $win ]] && grep -qs '^Language=1$' "$ini" && break
        sleep 0.05
    done
    kill -0 "$app_pid" 2>/dev/null || fail "the moved install exited: $(cat "$work/app.log")"
    [[ -n $win ]] || fail "the moved install opened no window named Times Tables"
    grep -qs '^Language=1$' "$ini" || fail "the moved install wrote no config.ini with Czech"
    stop
    ! grep -E '^(images|fonts):' "$work/app.log" || fail "the moved install misses pictures or fonts"
else
    fail "Xvfb did not start"
fi

rm "$data/images/cloud_2.svg"
refusal "an image missing" "times-tables: cannot read the image *images/cloud_2.svg: No such file*"

[[ $failures == 0 ]] || exit 1
echo "install-check: OK"
