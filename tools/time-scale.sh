# Sourced by the desktop test scripts: how much longer than on a quiet machine
# a test waits for what it expects, one factor for every time-out.
#   time_scale       TT_TIME_SCALE where set; else measured as the script starts,
#                    from how busy the machine is (processes ready to run and the
#                    last minute's load, for each core): 1 idle, 3 with twice as
#                    many busy processes as cores
#   scaled SECONDS   SECONDS times that factor
#   polls SECONDS STEP  how many polls STEP seconds apart make up SECONDS, scaled
time_scale=${TT_TIME_SCALE:-}
if ! [[ $time_scale =~ ^[0-9]+([.][0-9]+)?$ ]] || [[ $time_scale =~ ^0*([.]0*)?$ ]]; then
    time_scale=$(awk -v cores="$(nproc)" '{ split($4, r, "/"); busy = r[1] > $1 ? r[1] : $1; printf "%.2f", 1 + busy / cores }' /proc/loadavg)
fi
scaled() { awk -v s="$1" -v k="$time_scale" 'BEGIN { printf "%.2f\n", s * k }'; }
polls() { awk -v s="$1" -v d="$2" -v k="$time_scale" 'BEGIN { n = s * k / d; printf "%d\n", n < 1 ? 1 : n + 0.999 }'; }
