#!/usr/bin/env bash
# Runs the desktop game under Xvfb at its main menu for a while and prints
# its average CPU use (% of one core) and peak resident memory.
# Usage: tools/measure-desktop.sh BINARY [SECONDS]
set -euo pipefail

bin=${1:?usage: $0 BINARY [SECONDS]}
secs=${2:-10}
[[ -x $bin ]] || { echo "measure-desktop: $bin is not executable" >&2; exit 2; }

work=$(mktemp -d /tmp/tt-measure-XXXXXX)
xvfb_pid='' app_pid=''
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/xvfb.sh"
start_xvfb "$work/xvfb.log" || { echo "measure-desktop: Xvfb did not start" >&2; exit 1; }

# Lock declined: after the intro the game rests at its main menu with drifting clouds.
mkdir -p "$work/home/.local/share/times-tables"
printf '[Parent]\nEnable=2\n' >"$work/home/.local/share/times-tables/config.ini"
DISPLAY=":$disp" HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" \
    "$bin" >"$work/app.log" 2>&1 &
app_pid=$!

# Start-up is not part of the idle figure: wait for the window first.
for _ in $(seq 100); do
    DISPLAY=":$disp" xdotool search --name "Times Tables" >/dev/null 2>&1 && break
    sleep 0.05
done
sleep 4 # past the intro's 171 frames

tck=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$app_pid/stat"; }
t0=$(ticks); s0=$(date +%s.%N)
peak=0
end=$(( $(date +%s) + secs ))
while (( $(date +%s) < end )); do
    kill -0 "$app_pid" 2>/dev/null || { echo "measure-desktop: the game exited" >&2; cat "$work/app.log" >&2; exit 1; }
    hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$app_pid/status")
    (( hwm > peak )) && peak=$hwm
    sleep 0.5
done
t1=$(ticks); s1=$(date +%s.%N)
hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$app_pid/status"); (( hwm > peak )) && peak=$hwm

awk -v t0="$t0" -v t1="$t1" -v s0="$s0" -v s1="$s1" -v tck="$tck" -v peak="$peak" 'BEGIN {
    printf "cpu: %.1f %% of one core over %.1f s\n", 100 * (t1 - t0) / tck / (s1 - s0), s1 - s0
    printf "peak rss: %.1f MB\n", peak / 1024
}'
