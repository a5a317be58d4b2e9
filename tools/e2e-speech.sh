#!/usr/bin/env bash
# End-to-end check of reading aloud in the real desktop window (Xvfb, keys
# with xdotool, SDL's disk audio driver writing the game's mix to a file):
# with Read_aloud=1 stored, an endless game started by keys speaks its first
# question through libespeak-ng, heard in the mix as about a second of
# voice, which no clip of the game is (clicks and chimes last at most 0.4 s).
# Usage: tools/e2e-speech.sh BINARY
set -euo pipefail

source "$(dirname "$0")/e2e-lib.sh"
e2e_begin e2e-speech "${1:?usage: $0 BINARY}"

data="$work/home/.local/share"
mkdir -p "$data/times-tables"
printf '[Language]\nLanguage=0\nManualSave=1\n[Parent]\nEnable=2\n[Volume]\nRead_aloud=1\n' \
    >"$data/times-tables/config.ini"
mix="$work/mix.raw"
e2e_launch HOME="$work/home" XDG_DATA_HOME="$data" LANG=en_GB.UTF-8 LC_ALL=C.UTF-8 \
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$mix"
e2e_window

keys() { alive; xdotool windowfocus --sync "$win" 2>/dev/null || true; xdotool key --delay 160 "$@"; sleep 0.2; }
down() { local n=$1; local k=(); for _ in $(seq "$n"); do k+=(Down); done; keys "${k[@]}"; }

# The longest stretch of the mix, in seconds, whose 20 ms windows are nearly
# all sounding (left channel of 16-bit stereo at 44.1 kHz).
voiced() {
    python3 - "$mix" <<'PY'
import math, struct, sys
data = open(sys.argv[1], "rb").read()
left = struct.unpack("<%dh" % (len(data) // 4 * 2), data[: len(data) // 4 * 4])[::2]
win = 882
on = [math.sqrt(sum(v * v for v in left[i:i + win]) / win) > 300 for i in range(0, len(left) - win, win)]
best = 0
for start in range(len(on)):
    if not on[start]:
        continue
    quiet = 0
    for end in range(start, len(on)):
        quiet += not on[end]
        if quiet > (end - start + 1) // 10 + 1:
            break
        if on[end]:
            best = max(best, end - start + 1)
print("%.2f" % (best * 0.02))
PY
}
longer() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# The main menu follows the intro (the lock is declined in the file).
for _ in $(seq 60); do
    alive
    [[ -s $mix ]] && break
    sleep 0.25
done
sleep 4
before=$(voiced)
longer 0.5 "$before" || fail "the mix already held ${before} s of voice before a game"
echo "main menu: longest voiced stretch ${before} s"

# New Game; Write, Small multiplier, Endless game, Start (as tools/e2e-keys.sh walks them).
down 1; keys Return
sleep 0.3
down 2; keys Return
down 1; keys Return
down 2; keys Return
down $(( $(mode_count) + 1 )); keys Return
heard=0
for _ in $(seq 60); do
    alive
    heard=$(voiced)
    longer "$heard" 0.6 && break
    sleep 0.5
done
longer "$heard" 0.6 || fail "no question was heard: the longest voiced stretch is ${heard} s"
echo "first question: heard ${heard} s of voice"
echo "e2e-speech: OK"
