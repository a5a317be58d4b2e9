#!/usr/bin/env bash
# End-to-end check of keyboard play: the real binary in a real X window (Xvfb),
# driven by xdotool keys alone. The lock question, New Game, Write, Small
# multiplier, Endless game and Start by Up/Down/Enter; the right product typed
# and Enter scores (the question is not read off the screen: products are tried
# until one is taken); in the Choice style a wrong offer's key hides that offer;
# Escape goes from the game to the game menu and from there to the main menu.
# Usage: tools/e2e-keys.sh BINARY
set -euo pipefail

source "$(dirname "$0")/e2e-lib.sh"
e2e_begin e2e-keys "${1:?usage: $0 BINARY}"

data="$work/home/.local/share"
mkdir -p "$data"
e2e_launch HOME="$work/home" XDG_DATA_HOME="$data" LANG=en_GB.UTF-8 LC_ALL=C.UTF-8
e2e_window
ini="$data/times-tables/config.ini"

# Keys one by one, each after the previous one's tap and cool-down (6 frames).
keys() { alive; xdotool windowfocus --sync "$win" 2>/dev/null || true; xdotool key --delay 160 "$@"; sleep 0.2; }
down() { local n=$1; local k=(); for _ in $(seq "$n"); do k+=(Down); done; keys "${k[@]}"; }

shot() { # shot FILE
    geometry
    import -window root "$work/root.png" || fail "screenshot failed"
    convert "$work/root.png" -crop "${ww}x${wh}+${wx}+${wy}" +repage "$1"
}
# A region of the window in per cent: left top width height.
region() { echo "$(( ww * $3 / 100 ))x$(( wh * $4 / 100 ))+$(( ww * $1 / 100 ))+$(( wh * $2 / 100 ))"; }
differ() { # differ A B REGION: pixels that differ
    convert "$1" -crop "$3" +repage "$work/da.png"
    convert "$2" -crop "$3" +repage "$work/db.png"
    local n
    n=$(compare -metric AE "$work/da.png" "$work/db.png" null: 2>&1 || true)
    echo "${n%% *}"
}
white() { convert "$1" -colorspace Gray -fx 'u > 0.995 ? 1 : 0' -format '%[fx:mean]' info:; }
ge() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

# 1. The lock question (after the intro's 171 frames, its panel in the main colour): YES, NO, Enter.
blue_fx='(abs(r*255-89) < 24 && abs(g*255-192) < 24 && abs(b*255-240) < 24) ? 1 : 0'
for _ in $(seq 40); do
    alive
    shot "$work/lock.png"
    panel=$(convert "$work/lock.png" -crop "$(region 0 0 100 8)" +repage -fx "$blue_fx" -format '%[fx:mean]' info:)
    ge "$panel" 0.3 && break
    sleep 0.25
done
ge "$panel" 0.3 || fail "the lock question did not appear"
down 2
keys Return
for _ in $(seq 30); do grep -q '^Enable=2$' "$ini" 2>/dev/null && break; sleep 0.1; done
grep -q '^Enable=2$' "$ini" || fail "NO on the lock question by keys did not store the declined lock"
echo "lock question: declined by keys"

# 2. New Game; in the game menu Write, Small multiplier, Endless game, Start.
sleep 0.5
shot "$work/menu.png"
down 1
keys Return
sleep 0.3
down 2; keys Return   # Choice, Write
down 1; keys Return   # Small multiplier
down 2; keys Return   # Large multiplies, Endless game
down $(( $(mode_count) + 1 )); keys Return   # the other modes, Back, Start
sleep 0.3
shot "$work/game.png"
w=$(white "$work/game.png")
echo "game screen: white $w"
ge 0.3 "$w" || fail "the game did not start by keys (the window is still white: $w)"

# 3. Products of the small table, the likeliest first; each is typed, entered and
# erased. A wrong one leaves the question as it was, the right one brings a new one.
question=$(region 20 16 60 16)
shot "$work/q0.png"
products=$(for a in $(seq 0 10); do for b in $(seq 0 10); do echo $(( a * b )); done; done |
    sort -n | uniq -c | sort -k1,1nr -k2,2n | awk '{ print $2 }')
scored=''
for p in $products; do
    digits=()
    for (( i = 0; i < ${#p}; i++ )); do digits+=("${p:i:1}"); done
    keys "${digits[@]}" Return BackSpace BackSpace BackSpace
    shot "$work/q.png"
    if (( $(differ "$work/q0.png" "$work/q.png" "$question") > 200 )); then scored=$p; break; fi
done
[[ -n $scored ]] || fail "no typed product was taken as the answer"
echo "write: the typed product $scored was taken"

# 4. Escape: the game menu; there Choice and (Up from the first box) Start.
keys Escape
sleep 0.3
shot "$work/gm.png"
(( $(differ "$work/q.png" "$work/gm.png" "$(region 0 0 100 100)") > 1000 )) || fail "Escape did not leave the game screen"
down 1; keys Return Up Return
sleep 0.3

# 5. A wrong offer's key hides it: the other two boxes stay, its own becomes background.
# A key that names the right offer brings a new question instead (all three
# change), so keys are tried in turn until a wrong one has been pressed.
hidden=''
for try in $(seq 12); do
    slot=$(( (try - 1) % 3 + 1 ))
    sleep 0.3
    shot "$work/c0.png"
    keys "$slot"
    shot "$work/c1.png"
    changed=()
    for s in 0 1 2; do
        changed+=("$(differ "$work/c0.png" "$work/c1.png" "$(region $(( 9 + 33 * s )) 72 16 13)")")
    done
    mine=${changed[slot - 1]}
    others=$(( ${changed[0]} + ${changed[1]} + ${changed[2]} - mine ))
    if (( mine > 1000 && others < 200 )); then hidden=$slot; break; fi
done
[[ -n $hidden ]] || fail "no offer was hidden by its key"
echo "choice: the key $hidden hid its wrong offer"

# 6. Escape twice: the game menu, then the main menu (white, as it started).
keys Escape
keys Escape
sleep 0.5
shot "$work/main.png"
w=$(white "$work/main.png")
echo "after two Escapes: white $w"
ge "$w" 0.45 || fail "two Escapes did not lead back to the main menu"
(( $(differ "$work/menu.png" "$work/main.png" "$(region 20 20 60 40)") < 20000 )) || fail "the main menu looks different"
echo "e2e-keys: OK"
