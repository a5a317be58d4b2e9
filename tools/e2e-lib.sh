# Sourced by the desktop end-to-end scripts: the real game on a virtual X screen.
#   e2e_begin NAME BINARY [WxH]
#                           checks the binary; makes $work (removed at exit with the
#                           game and the screen), fail(), and a screen in $DISPLAY
#                           (1920x1080 unless asked; its size in sw, sh)
#   e2e_launch VAR=VALUE…   starts $bin with that environment, output in $work/app.log;
#                           sets app_pid
#   alive                   fails when the game has exited
#   e2e_stop                ends the game
#   e2e_window              waits up to 10 s (stretched on a busy machine, tools/time-scale.sh)
#                           for the window named "Times Tables"; sets win
#   geometry                the window's place and size: sets wx wy ww wh
#   e2e_sized               waits until the game has sized its window (portrait) and
#                           placed it; sets wx wy ww wh
#   mode_count              prints how many game modes the screen table has
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/time-scale.sh"

e2e_begin() {
    e2e_name=$1 bin=$2 screen=${3:-1920x1080}
    [[ -x $bin ]] || { echo "$e2e_name: $bin is not executable" >&2; exit 2; }
    [[ $screen =~ ^([0-9]+)x([0-9]+)$ ]] || { echo "$e2e_name: a screen is WxH, not '$screen'" >&2; exit 2; }
    sw=${BASH_REMATCH[1]} sh=${BASH_REMATCH[2]}
    work=$(mktemp -d "/tmp/tt-$e2e_name-XXXXXX")
    xvfb_pid='' app_pid=''
    trap e2e_cleanup EXIT
    start_xvfb "$work/xvfb.log" "$screen" || fail "Xvfb did not start at $screen"
    export DISPLAY=":$disp"
}

e2e_cleanup() {
    stop_pid "$app_pid"
    stop_xvfb
    rm -rf "$work"
}

fail() {
    echo "$e2e_name: FAIL: $*" >&2
    if [[ -s $work/app.log ]]; then echo "--- game output:" >&2; tail -n 20 "$work/app.log" >&2; fi
    exit 1
}

e2e_launch() {
    env "$@" "$bin" >"$work/app.log" 2>&1 &
    app_pid=$!
}

alive() { kill -0 "$app_pid" 2>/dev/null || fail "the game exited early"; }

e2e_stop() { stop_pid "$app_pid"; app_pid=''; }

e2e_window() {
    win=''
    for _ in $(seq "$(polls 10 0.05)"); do
        alive
        win=$(xdotool search --name "^Times Tables$" 2>/dev/null | head -n 1 || true)
        [[ -n $win ]] && return 0
        sleep 0.05
    done
    fail "no window named \"Times Tables\" within $(scaled 10) s"
}

geometry() {
    eval "$(xdotool getwindowgeometry --shell "$win")"
    wx=$X wy=$Y ww=$WIDTH wh=$HEIGHT
}

e2e_sized() {
    for _ in $(seq "$(polls 5 0.05)"); do
        alive
        geometry
        (( wh > ww && wh > 960 )) && break
        sleep 0.05
    done
    # The game centres its window a frame after sizing it: until it rests.
    local was=''
    for _ in $(seq "$(polls 2 0.1)"); do
        sleep 0.1
        geometry
        [[ "$wx $wy $ww $wh" == "$was" ]] && break
        was="$wx $wy $ww $wh"
    done
}

# The modes are the rows of the table of modes in src/game/core/screens.h, one per line.
mode_count() {
    local h n
    h="$(dirname "${BASH_SOURCE[0]}")/../src/game/core/screens.h"
    n=$(grep -c '^ *GameModeEntry{screen_' "$h")
    [[ $n -gt 0 ]] || fail "no mode count in $h"
    echo "$n"
}
