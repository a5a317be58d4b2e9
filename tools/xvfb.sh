# Sourced by the desktop scripts: a virtual X screen on a free display, and
# stopping what a script started without leaving X lock files or sockets.
#   start_xvfb LOG [WxH]   a screen (1920x1080 unless asked) on the first free display
#                          of TT_XVFB_DISPLAYS (FIRST-LAST, default 60-140; give runs
#                          that go side by side ranges of their own); sets disp, xvfb_pid
#   stop_xvfb [PID DISP]   ends that Xvfb (default: $xvfb_pid on $disp) as stop_pid does,
#                          then removes its /tmp/.X<DISP>-lock and socket if a SIGKILL
#                          left them behind (never another server's)
#   stop_pid PID...        SIGTERM to each, SIGKILL to any still alive after 2 s; waits for them
# Each screen has a guard outside the script's process group: should the script
# itself be killed (a test runner's time-out, Ctrl-C on the group, SIGKILL), the
# guard ends the screen and removes its lock file and socket, so no killed run
# leaves them behind.
stop_pid() {
    local p _
    for p in "$@"; do [[ -z $p ]] || kill -TERM "$p" 2>/dev/null || true; done
    for p in "$@"; do
        [[ -n $p ]] || continue
        for _ in $(seq 40); do kill -0 "$p" 2>/dev/null || break; sleep 0.05; done
        kill -KILL "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    return 0
}

# Whether the lock file of display $1 names process $2.
xvfb_owns() { [[ -e /tmp/.X$1-lock && $(tr -d ' \n' <"/tmp/.X$1-lock" 2>/dev/null) == "$2" ]]; }

# xvfb_guard OWNER PID DISP: once OWNER (the script) or the server PID is gone,
# ends the server as stop_pid does and removes its files (only while they name it).
xvfb_guard() {
    setsid bash -c '
        owner=$1 pid=$2 n=$3
        while kill -0 "$owner" 2>/dev/null && kill -0 "$pid" 2>/dev/null; do sleep 0.2; done
        kill -TERM "$pid" 2>/dev/null
        for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
        kill -KILL "$pid" 2>/dev/null
        for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
        if [[ $(tr -d " \n" <"/tmp/.X$n-lock" 2>/dev/null) == "$pid" ]]; then
            rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
        fi' xvfb-guard "$1" "$2" "$3" </dev/null >/dev/null 2>&1 &
}

start_xvfb() {
    local range=${TT_XVFB_DISPLAYS:-60-140} first last n _
    first=${range%-*} last=${range#*-}
    if ! [[ $first =~ ^[0-9]+$ && $last =~ ^[0-9]+$ ]] || (( first > last )); then
        echo "TT_XVFB_DISPLAYS is FIRST-LAST, e.g. 60-140, not '$range'" >&2
        return 1
    fi
    disp='' xvfb_pid=''
    for n in $(seq "$first" "$last"); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        Xvfb ":$n" -screen 0 "${2:-1920x1080}x24" -nolisten tcp >"$1" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 100); do
            kill -0 "$xvfb_pid" 2>/dev/null || break # another server took the display meanwhile
            # Its socket can exist a moment before it takes connections: asked until it answers.
            if [[ -e /tmp/.X11-unix/X$n ]] && xvfb_owns "$n" "$xvfb_pid" \
                && xdpyinfo -display ":$n" >/dev/null 2>&1; then
                disp=$n
                xvfb_guard "$$" "$xvfb_pid" "$n"
                return 0
            fi
            sleep 0.05
        done
        stop_xvfb "$xvfb_pid" "$n"
        xvfb_pid=''
    done
    echo "no free X display in $first-$last (TT_XVFB_DISPLAYS)" >&2
    return 1
}

stop_xvfb() {
    local pid=$xvfb_pid n=$disp
    (( $# == 0 )) || pid=$1 n=${2:-}
    [[ -n $pid ]] || return 0
    stop_pid "$pid"
    if [[ -n $n ]] && xvfb_owns "$n" "$pid"; then
        rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
    fi
    [[ $pid == "$xvfb_pid" ]] && xvfb_pid=''
    return 0
}
