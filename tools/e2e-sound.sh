#!/usr/bin/env bash
# End-to-end check of the sound page's effects slider in the real desktop
# window (Xvfb, tapped with xdotool): tapping the 4th, 1st and 10th mark stores
# 0.4, 0.1 and 1, the mute area left of the first mark stores 0, the right end
# cap changes nothing; the "Read aloud" row turns on and off. Starts from a
# settings file that declines the lock, so the intro leads straight to the
# main menu.
# Usage: tools/e2e-sound.sh BINARY
set -euo pipefail

source "$(dirname "$0")/e2e-lib.sh"
e2e_begin e2e-sound "${1:?usage: $0 BINARY}"

data="$work/home/.local/share"
ini="$data/times-tables/config.ini"
mkdir -p "$data/times-tables"
printf '[Language]\nLanguage=0\nManualSave=1\n[Parent]\nEnable=2\n' >"$ini"
e2e_launch HOME="$work/home" XDG_DATA_HOME="$data" LANG=en_GB.UTF-8
e2e_window
e2e_sized
echo "window: ${ww}x${wh}"

# The GUI layer is 3840 units tall, as wide as the window's shape makes it; a
# GUI length is wh / 3840 pixels. Points are given from the window's centre
# line (x) and its top (y), in GUI units.
at() { # at DX Y: window pixel of a GUI point DX right of the centre, Y down
    awk -v dx="$1" -v y="$2" -v ww="$ww" -v wh="$wh" \
        'BEGIN { k = wh / 3840; printf "%d %d\n", ww / 2 + dx * k, y * k }'
}
tap() { # tap DX Y
    alive
    read -r px py < <(at "$1" "$2")
    xdotool mousemove --window "$win" "$px" "$py" click 1
    sleep 0.3 # past the input cool-down of the page the tap leads to
}
# A stored value reaches the file within a few frames; wait for it.
stored() { # stored VALUE [KEY]: true once config.ini holds KEY=VALUE (Effect_volume; 5 s at most)
    for _ in $(seq 50); do
        grep -qx "${2:-Effect_volume}=$1" "$ini" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}
effect() { sed -n 's/^Effect_volume=//p' "$ini" 2>/dev/null; }

# The main menu after the intro's 171 frames: its button "New Game" (slot 1;
# menu slots sit at 600 + 300 k, 200 tall) shows in the main colour
# rgb(89, 192, 240). Then "Settings" (slot 3) and "Sound & Music" (slot 1).
blue_fx='(abs(r*255-89) < 24 && abs(g*255-192) < 24 && abs(b*255-240) < 24) ? 1 : 0'
menu_shown() {
    eval "$(xdotool getwindowgeometry --shell "$win")"
    read -r x0 y0 < <(at -600 860)
    read -r x1 y1 < <(at 600 940)
    import -window root -crop "$(( x1 - x0 ))x$(( y1 - y0 ))+$(( X + x0 ))+$(( Y + y0 ))" +repage "$work/strip.png" &&
        awk -v f="$(convert "$work/strip.png" -fx "$blue_fx" -format '%[fx:mean]' info:)" 'BEGIN { exit !(f > 0.5) }'
}
for _ in $(seq 60); do
    alive
    menu_shown && break
    sleep 0.25
done
menu_shown || fail "the main menu did not appear within 15 s"
tap 0 1500
tap 0 900

# The slider's marks: 115 units apart (80-unit mark at scale 1.5, less 5),
# centred on the page, at y = 1100 + 150 / 2 - 10.
pitch=115 y=1165
mark() { awk -v k="$1" -v p="$pitch" 'BEGIN { print (k - 4.5) * p }'; }
for case in "4 0.4" "1 0.1" "10 1" "0 0"; do
    read -r dot want <<<"$case"
    if (( dot == 0 )); then dx=$(mark -1); what="the mute area"; else dx=$(mark $(( dot - 1 ))); what="dot $dot"; fi
    tap "$dx" "$y"
    stored "$want" || fail "$what stored Effect_volume=$(effect), not $want"
    echo "$what: Effect_volume=$want"
done

# The right end cap, one pitch right of the last mark, holds no level.
tap "$(mark 10)" "$y"
tap "$(mark 10)" "$y"
sleep 0.5
[[ $(effect) == 0 ]] || fail "the right end cap stored Effect_volume=$(effect)"
echo "right end cap: unchanged"

# "Read aloud" (slot 4, under Back) turns reading aloud on and off; asking for
# its voice starts the speech engine, and the game plays on.
tap 0 1800
stored 1 Read_aloud || fail "Read aloud did not store Read_aloud=1"
sleep 0.5
tap 0 1800
stored 0 Read_aloud || fail "Read aloud did not store Read_aloud=0"
alive
echo "read aloud: on, then off"

echo "e2e-sound: OK"
