#!/usr/bin/env bash
# Crash test of the settings file: the real desktop game under Xvfb is made to
# write (language taps on the settings page, drags on the sound slider) and is
# killed with SIGKILL at a random moment, CRASH_KILLS times (default 200), in
# CRASH_JOBS games side by side (default 3, each on its own X screen and
# settings folder). After each kill config.ini must exist, be whole and hold
# only values in range; once the next start has swept the folder no temporary
# file may be left. Reproducible with CRASH_SEED. On failure the work folder
# (the games' logs, torn and invalid files) is kept and named.
# Usage: tools/crash-test.sh BINARY
set -euo pipefail

bin=${1:?usage: $0 BINARY}
[[ -x $bin ]] || { echo "crash-test: $bin is not executable" >&2; exit 2; }
kills=${CRASH_KILLS:-200}
jobs=${CRASH_JOBS:-3}
seed=${CRASH_SEED:-$$}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/tt-crash-XXXXXX)
# The workers stop their games and screens on SIGTERM; they are waited for.
# The work folder goes only after a pass.
finish() {
    local rc=$?
    kill -TERM $(jobs -p) 2>/dev/null || true
    wait 2>/dev/null || true
    if (( rc == 0 )); then rm -rf "$work"; else echo "crash-test: logs and files kept in $work" >&2; fi
}
trap finish EXIT
source "$here/xvfb.sh"

# The index of the last language: English, then one per line of po/LINGUAS.
last=$(grep -cv '^[[:space:]]*\(#\|$\)' "$here/../po/LINGUAS")

# A start that goes straight to the main menu: language and lock answered.
seed_file="[Language]
Language=0
LanguageNumber=$last
ManualSave=1
[Parent]
Enable=2
"

# check_file FILE: prints ok, missing, torn or invalid.
check_file() {
    [[ -e $1 ]] || { echo missing; return; }
    [[ -f $1 && -s $1 && $(tail -c 1 "$1" | od -An -c | tr -d ' ') == '\n' ]] || { echo torn; return; }
    awk -v last="$last" '
        /^\[(Volume|Language|Colors|Parent)\]$/ { sec = $0; next }
        !/^[A-Za-z_0-9]+=[^=]*$/ || sec == "" { torn = 1; next }
        { split($0, kv, "="); k = kv[1]; v = kv[2]
          num = (v ~ /^-?[0-9]+(\.[0-9]+)?(e-?[0-9]+)?$/)
          if (!num) bad = 1
          else if (k ~ /_volume$/ && (v + 0 < 0 || v + 0 > 1)) bad = 1
          else if (k == "Language" && (v !~ /^[0-9]+$/ || v + 0 > last)) bad = 1
          else if (k == "LanguageNumber" && v != last) bad = 1
          else if (k == "ManualSave" && v != 1) bad = 1
          else if (k == "Enable" && v != 2) bad = 1
          seen[sec] = 1 }
        END {
          if (torn || !seen["[Language]"] || !seen["[Parent]"]) print "torn"
          else if (bad) print "invalid"
          else print "ok" }' "$1"
}

strays() { find "$1" -maxdepth 1 -name '.config.ini.??????' | wc -l; }

# swept DIR PID: the temporary files left once the start-up of the game PID has
# swept DIR. The sweep runs just after the window opens; it is waited for until
# none are left (up to 10 s), or the game is gone.
swept() {
    local n
    for _ in $(seq 200); do
        n=$(strays "$1")
        (( n == 0 )) && break
        kill -0 "$2" 2>/dev/null || break
        sleep 0.05
    done
    echo "${n:-0}"
}

# worker N KILLS: one X screen, one settings folder, KILLS kills; writes its counts to $work/N.counts.
worker() {
    local n=$1 todo=$2 disp xvfb_pid
    RANDOM=$(( seed + n * 7919 ))
    # One at a time, so no two pick the same free display.
    exec 9>"$work/x.lock"
    flock 9
    start_xvfb "$work/xvfb$n.log" || { echo "crash-test: Xvfb $n did not start" >&2; return 1; }
    flock -u 9
    # Stopped from outside (the run interrupted): the game and the screen go too.
    local pid=''
    trap 'stop_pid "$pid"; stop_xvfb "$xvfb_pid" "$disp"; exit 1' TERM
    export DISPLAY=":$disp"
    local data="$work/data$n" ini="$work/data$n/times-tables/config.ini"
    mkdir -p "$data/times-tables"
    printf '%s' "$seed_file" >"$ini"
    local ok=0 missing=0 torn=0 invalid=0 leftover=0 writes=0 killed_mid_write=0 i
    for (( i = 0; i < todo; i++ )); do
        local before; before=$(stat -c %i "$ini" 2>/dev/null || echo none)
        XDG_DATA_HOME="$data" HOME="$work" LANG=en_US.UTF-8 "$bin" >>"$work/app$n.log" 2>&1 &
        pid=$!
        local win=''
        for _ in $(seq 200); do
            win=$(xdotool search --pid "$pid" --name '^Times Tables$' 2>/dev/null | head -n 1 || true)
            [[ -n $win ]] && break
            sleep 0.05
        done
        # What this start's sweep left of the last kill's temporary files.
        leftover=$(( leftover + $(swept "$data/times-tables" "$pid") ))
        if (( RANDOM % 10 == 0 )); then
            sleep "$(( RANDOM % 30 / 10 )).$(( RANDOM % 10 ))" # now and then during start-up
        else
            sleep 3.2 # intro (171 frames), then the main menu
            eval "$(xdotool getwindowgeometry --shell "$win" 2>/dev/null)" || true
            local ww=${WIDTH:-540} wh=${HEIGHT:-960}
            gx() { echo $(( $1 * ww / 2160 )); }
            gy() { echo $(( $1 * wh / 3840 )); }
            # Settings, two language taps, Sound, drags over the slider, Back: all
            # while the kill comes after a random 0 to 2.5 s.
            (
                xdotool mousemove --window "$win" "$(gx 1080)" "$(gy 1500)" click 1; sleep 0.15
                xdotool mousemove --window "$win" "$(gx 1080)" "$(gy 1200)" click 1; sleep 0.15
                xdotool mousemove --window "$win" "$(gx 1080)" "$(gy 1200)" click 1; sleep 0.15
                xdotool mousemove --window "$win" "$(gx 1080)" "$(gy 900)" click 1; sleep 0.15
                for _ in 1 2 3; do
                    xdotool mousemove --window "$win" "$(gx 500)" "$(gy 1130)" mousedown 1
                    for x in 650 800 950 1100 1250 1400 1550 1700 1550 1250 950 650; do
                        xdotool mousemove --window "$win" "$(gx $x)" "$(gy 1130)"; sleep 0.02
                    done
                    xdotool mouseup 1; sleep 0.05
                done
            ) >/dev/null 2>&1 &
            local driver=$!
            sleep "$(( RANDOM % 25 / 10 )).$(( RANDOM % 10 ))"
            kill -KILL "$pid" 2>/dev/null || true
            kill "$driver" 2>/dev/null || true
            wait "$driver" 2>/dev/null || true
        fi
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        killed_mid_write=$(( killed_mid_write + $(strays "$data/times-tables") ))
        local after; after=$(stat -c %i "$ini" 2>/dev/null || echo none)
        [[ $after != "$before" ]] && writes=$(( writes + 1 ))
        case $(check_file "$ini") in
            ok) ok=$(( ok + 1 )) ;;
            missing) missing=$(( missing + 1 )); printf '%s' "$seed_file" >"$ini" ;;
            torn) torn=$(( torn + 1 )); cp "$ini" "$work/torn$n.$i.ini"; printf '%s' "$seed_file" >"$ini" ;;
            invalid) invalid=$(( invalid + 1 )); cp "$ini" "$work/invalid$n.$i.ini" ;;
        esac
    done
    # One more start sweeps what the last kill left.
    XDG_DATA_HOME="$data" HOME="$work" "$bin" >>"$work/app$n.log" 2>&1 &
    pid=$!
    for _ in $(seq 200); do
        xdotool search --pid "$pid" --name '^Times Tables$' >/dev/null 2>&1 && break
        sleep 0.05
    done
    leftover=$(( leftover + $(swept "$data/times-tables" "$pid") ))
    stop_pid "$pid"
    stop_xvfb "$xvfb_pid" "$disp"
    echo "$ok $missing $torn $invalid $leftover $writes $killed_mid_write" >"$work/$n.counts"
}

echo "crash-test: $kills kills in $jobs games (seed $seed)"
started=$SECONDS
for (( n = 0; n < jobs; n++ )); do
    worker "$n" $(( kills / jobs + (n < kills % jobs ? 1 : 0) )) &
done
wait
ok=0 missing=0 torn=0 invalid=0 leftover=0 writes=0 mid=0
for (( n = 0; n < jobs; n++ )); do
    [[ -s $work/$n.counts ]] || { echo "crash-test: FAIL: game $n did not finish" >&2; exit 1; }
    read -r a b c d e f g <"$work/$n.counts"
    ok=$(( ok + a )) missing=$(( missing + b )) torn=$(( torn + c )) invalid=$(( invalid + d ))
    leftover=$(( leftover + e )) writes=$(( writes + f )) mid=$(( mid + g ))
done
echo "crash-test: $(( ok + missing + torn + invalid )) kills in $(( SECONDS - started )) s: $ok whole and in range," \
     "$torn torn, $invalid invalid, $missing missing, $leftover leftover temporary files;" \
     "the file was rewritten before $writes of the kills; $mid kills left a temporary file, each removed by the next start"
echo "--- the file of game 0 at the end:"; cat "$work/data0/times-tables/config.ini"
for f in "$work"/torn*.ini "$work"/invalid*.ini; do [[ -e $f ]] && { echo "--- $f"; cat "$f"; }; done
(( torn == 0 && invalid == 0 && missing == 0 && leftover == 0 )) || { echo "crash-test: FAIL" >&2; exit 1; }
(( writes > 0 )) || { echo "crash-test: FAIL: the game never wrote its settings" >&2; exit 1; }
echo "crash-test: OK"
