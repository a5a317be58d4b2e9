#!/usr/bin/env bash
# The desktop game's idle CPU under Xvfb beside its floor, measured in the same
# run: the game resting at its main menu (clouds drifting) against a bare SDL
# window of the same size that clears and presents itself every frame, with the
# same software rendering. Each screen size gets RUNS alternating runs of both;
# the figures are % of one core, median (min-max), and the ratio of medians.
# Then the still lock page of a first start; the CPU from exec to the first
# frame on the screen (TT_EXIT_AFTER_FIRST_FRAME=1 ends each program there),
# the game's beside the bare window's, in STARTS alternating starts; and the
# game's peak memory. TT_SCREENS="1920x1080 ..." picks the screens.
# Usage: tools/measure-desktop.sh GAME BARE_WINDOW [SECONDS] [RUNS]
set -euo pipefail

game=${1:?usage: $0 GAME BARE_WINDOW [SECONDS] [RUNS]}
bare=${2:?usage: $0 GAME BARE_WINDOW [SECONDS] [RUNS]}
secs=${3:-8}
runs=${4:-5}
starts=${STARTS:-9}
read -ra sizes <<<"${TT_SCREENS:-1920x1080 3840x2160 6826x3840}"
for b in "$game" "$bare"; do
    [[ -x $b ]] || { echo "measure-desktop: $b is not executable" >&2; exit 2; }
done

work=$(mktemp -d /tmp/tt-measure-XXXXXX)
xvfb_pid='' app_pid=''
stop_app() {
    stop_pid "$app_pid"
    app_pid=''
}
cleanup() {
    stop_app || true
    stop_xvfb || true
    rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/xvfb.sh"

die() {
    echo "measure-desktop: $*" >&2
    [[ -s $work/app.log ]] && tail -n 20 "$work/app.log" >&2
    exit 1
}

# launch TITLE CMD...: starts a program on the display and waits for its window.
launch() {
    local title=$1
    shift
    DISPLAY=":$disp" "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
    win=''
    for _ in $(seq 200); do
        kill -0 "$app_pid" 2>/dev/null || die "$1 exited"
        win=$(DISPLAY=":$disp" xdotool search --name "^$title\$" 2>/dev/null | head -n 1 || true)
        [[ -n $win ]] && return 0
        sleep 0.05
    done
    die "no window named \"$title\" within 10 s"
}

# The game with a fresh player folder; a config.ini line or none.
launch_game() {
    rm -rf "$work/home"
    mkdir -p "$work/home/.local/share/times-tables"
    [[ -n $1 ]] && printf '%s\n' "$1" >"$work/home/.local/share/times-tables/config.ini"
    launch "Times Tables" env HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" LANG=C.UTF-8 "$game"
}

# CPU of the running program over secs seconds, % of one core.
tck=$(getconf CLK_TCK)
cpu() {
    local t0 t1 s0 s1 end
    ticks() { awk '{print $14 + $15}' "/proc/$app_pid/stat"; }
    t0=$(ticks); s0=$(date +%s.%N)
    end=$(( $(date +%s) + secs ))
    while (( $(date +%s) < end )); do
        kill -0 "$app_pid" 2>/dev/null || die "the program exited while measured"
        sleep 0.5
    done
    t1=$(ticks); s1=$(date +%s.%N)
    awk -v t0="$t0" -v t1="$t1" -v s0="$s0" -v s1="$s1" -v tck="$tck" \
        'BEGIN { printf "%.2f", 100 * (t1 - t0) / tck / (s1 - s0) }'
}

# "median (min-max)" of the numbers given, with a unit (default %).
summary_in() { local unit=$1; shift; printf '%s\n' "$@" | sort -g | awk -v u="$unit" '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%5.2f %s (%.2f-%.2f)", m, u, v[1], v[NR] }'; }
summary() { summary_in % "$@"; }

# CPU (user + system, ms) a program spends from exec until it exits.
cpu_to_exit() {
    python3 -c 'import os, sys
pid = os.fork()
if pid == 0:
    fd = os.open(os.devnull, os.O_WRONLY)
    os.dup2(fd, 1)
    os.dup2(fd, 2)
    os.execvp(sys.argv[1], sys.argv[1:])
_, status, ru = os.wait4(pid, 0)
sys.exit("exited with %d" % status) if status else print("%.1f" % ((ru.ru_utime + ru.ru_stime) * 1000))' "$@"
}
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
    print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

peak=0
echo "idle CPU, % of one core, median (min-max) of $runs runs of ${secs} s each"
for size in "${sizes[@]}"; do
    start_xvfb "$work/xvfb.log" "$size" || die "Xvfb did not start at $size"
    menu=() floor=()
    for _ in $(seq "$runs"); do
        # Lock declined: after the intro the game rests at its main menu.
        launch_game $'[Parent]\nEnable=2'
        sleep 10 # past the intro (171 frames) and until the clouds fill the sky
        eval "$(DISPLAY=":$disp" xdotool getwindowgeometry --shell "$win")"
        ww=$WIDTH wh=$HEIGHT
        menu+=("$(cpu)")
        hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$app_pid/status")
        (( hwm > peak )) && peak=$hwm
        stop_app
        launch "Bare Window" "$bare" "$ww" "$wh"
        sleep 1
        floor+=("$(cpu)")
        stop_app
    done
    ratio=$(awk -v a="$(median "${menu[@]}")" -v b="$(median "${floor[@]}")" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
    printf 'screen %-9s window %4dx%-4d  main menu %s  bare window %s  ratio %sx\n' \
        "$size" "$ww" "$wh" "$(summary "${menu[@]}")" "$(summary "${floor[@]}")" "$ratio"
    if [[ $size == "${sizes[0]}" ]]; then
        # A first start waits at the lock question, where nothing moves.
        lock=()
        for _ in $(seq "$runs"); do
            launch_game ''
            sleep 4
            lock+=("$(cpu)")
            stop_app
        done
        printf 'screen %-9s lock page %s\n' "$size" "$(summary "${lock[@]}")"
        # Start-up: a player folder as at the menu above, so the game starts as usual.
        first=() bare_first=()
        for _ in $(seq "$starts"); do
            rm -rf "$work/home" && mkdir -p "$work/home/.local/share/times-tables"
            printf '[Parent]\nEnable=2\n' >"$work/home/.local/share/times-tables/config.ini"
            first+=("$(DISPLAY=":$disp" HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" LANG=C.UTF-8 \
                TT_EXIT_AFTER_FIRST_FRAME=1 cpu_to_exit "$game")") || die "the game did not start"
            bare_first+=("$(DISPLAY=":$disp" TT_EXIT_AFTER_FIRST_FRAME=1 cpu_to_exit "$bare" "$ww" "$wh")") ||
                die "the bare window did not start"
        done
        ratio=$(awk -v a="$(median "${first[@]}")" -v b="$(median "${bare_first[@]}")" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
        printf 'screen %-9s CPU from exec to the first frame: game %s  bare window %s  ratio %sx (%s starts)\n' \
            "$size" "$(summary_in ms "${first[@]}")" "$(summary_in ms "${bare_first[@]}")" "$ratio" "$starts"
    fi
    stop_xvfb
done
awk -v peak="$peak" 'BEGIN { printf "peak rss of the game: %.1f MB\n", peak / 1024 }'
