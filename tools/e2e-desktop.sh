#!/usr/bin/env bash
# End-to-end check of the desktop game: the real binary in a real X window
# (Xvfb, 1920x1080 unless another screen is named), found by its title. The
# window must fit the screen in portrait, on a landscape screen as on one
# turned on its side; a first start on a Czech desktop shows the intro, then the lock
# question (and stores Czech), "No" leads to the main menu: white, buttons in
# the main colour, the version lines at the bottom right, the picture out to
# the window's last row and column, clouds that drift. First starts in English
# and each further language store that language; one in a language the game
# does not have writes nothing.
# Usage: tools/e2e-desktop.sh BINARY [WxH]
set -euo pipefail
unset LANGUAGE # it would outrank LANG in the game's choice of language

source "$(dirname "$0")/e2e-lib.sh"
e2e_begin e2e-desktop "${1:?usage: $0 BINARY [WxH]}" "${2:-1920x1080}"

data="$work/home/.local/share"
mkdir -p "$data"
# A Czech desktop: the first start follows the device language.
e2e_launch HOME="$work/home" XDG_DATA_HOME="$data" LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8
e2e_window

# Its geometry once the game has sized it: portrait and within the screen.
e2e_sized
echo "window: ${ww}x${wh} at ${wx},${wy}"
(( wh > ww )) || fail "window ${ww}x${wh} is not portrait"
(( wx >= 0 && wy >= 0 && wx + ww <= sw && wy + wh <= sh )) ||
    fail "window ${ww}x${wh}+${wx}+${wy} does not fit the ${sw}x${sh} screen"
# The window is as large as the screen allows for a portrait canvas of the
# screen's shorter by its longer side: it fills the screen's height or width.
short=$(( sw < sh ? sw : sh )) long=$(( sw < sh ? sh : sw ))
(( wh >= sh - 1 || ww >= sw - 1 )) || fail "window ${ww}x${wh} does not fill the ${sw}x${sh} screen either way"
(( ww * long <= wh * short + 2 * long && ww * long >= wh * short - 2 * long )) ||
    fail "window ${ww}x${wh} is not of the canvas's aspect ${short}:${long}"

shot() { # shot FILE: the window's area of the screen
    geometry
    import -window "$win" "$1" || fail "screenshot failed"
}
# Fraction of pixels of an image (or a region "WxH+X+Y" of it) passing an -fx test.
fraction() { # fraction FILE REGION FX
    convert "$1" -crop "$2" +repage -colorspace Gray -fx "$3" -format '%[fx:mean]' info:
}
# The same on the colour image: pixels near the main colour rgb(89, 192, 240).
blue() {
    convert "$1" -crop "$2" +repage -alpha off -fuzz 9% -transparent 'rgb(89,192,240)' -alpha extract -negate \
        -format '%[fx:mean]' info:
}
ge() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }
# A point of the GUI layer (3840 units tall, as wide as the canvas's aspect) in window pixels.
gui_w=$(( 3840 * short / long ))
gx() { echo $(( $1 * ww / gui_w )); }
gy() { echo $(( $1 * wh / 3840 )); }

# 1. The intro opens: a white splash with the framework's logo in the middle.
shot "$work/intro.png"
centre="$(( ww / 2 ))x$(( wh / 4 ))+$(( ww / 4 ))+$(( wh * 3 / 8 ))"
logo=$(fraction "$work/intro.png" "$centre" 'u < 0.9 ? 1 : 0')
white=$(fraction "$work/intro.png" "${ww}x${wh}+0+0" 'u > 0.995 ? 1 : 0')
echo "intro: logo $logo of the centre, white $white of the window"
ge "$logo" 0.05 || fail "no logo in the middle of the intro"
ge "$white" 0.6 || fail "the intro is not on white"
[[ ! -e $data/times-tables/config.ini ]] || grep -q 'Language=1' "$data/times-tables/config.ini" ||
    fail "a Czech first start stored another language"

# 2. After the intro's 171 frames the lock page asks whether to set up a lock.
for _ in $(seq "$(polls 10 0.25)"); do
    alive
    shot "$work/lock.png"
    panel=$(blue "$work/lock.png" "${ww}x$(( wh / 12 ))+0+0")
    ge "$panel" 0.3 && break
    sleep 0.25
done
echo "lock question: main colour on $panel of the top strip"
ge "$panel" 0.3 || fail "the lock page's question panel did not appear"
ini="$data/times-tables/config.ini"
[[ -f $ini ]] || fail "a Czech first start wrote no config.ini"
grep -q '^Language=1$' "$ini" && grep -q '^LanguageNumber=9$' "$ini" && grep -q '^ManualSave=1$' "$ini" ||
    fail "config.ini lacks Language 1, LanguageNumber 9 (the last registered), ManualSave 1: $(cat "$ini")"

# 3. "No" (right of the centre, 300 below it) leads to the main menu.
xdotool mousemove --window "$win" "$(gx 1580)" "$(gy 2220)" click 1
for _ in $(seq "$(polls 4 0.1)"); do
    alive
    grep -q '^Enable=2$' "$ini" 2>/dev/null && break
    sleep 0.1
done
grep -q '^Enable=2$' "$ini" || fail "\"No\" did not store the declined lock"

# 4. The main menu: white, its buttons in the main colour, clouds, the version lines.
vw=$(( ww * 45 / 100 )) vh=$(( wh * 8 / 100 ))
version_region="${vw}x${vh}+$(( ww - vw ))+$(( wh - vh ))"
version_fx='(u > 0.35 && u < 0.85) ? 1 : 0'
v=0 grey=0
for _ in $(seq "$(polls 10 0.25)"); do
    alive
    shot "$work/a.png"
    v=$(fraction "$work/a.png" "$version_region" "$version_fx")
    grey=$(fraction "$work/a.png" "${ww}x$(( wh - vh ))+0+0" '(u > 0.85 && u < 0.995) ? 1 : 0')
    if ge "$v" 0.003 && ge "$grey" 0.002; then break; fi
    sleep 0.25
done
echo "version text: $v of the corner region; light grey: $grey"
ge "$v" 0.003 || fail "no dark grey version text near the bottom right corner"
ge "$grey" 0.002 || fail "no light grey clouds on screen"
white=$(fraction "$work/a.png" "${ww}x${wh}+0+0" 'u > 0.995 ? 1 : 0')
echo "white: $white of the window"
ge "$white" 0.45 || fail "the menu's background is not white (only $white)"
column="$(( ww / 2 ))x$(( wh / 4 ))+$(( ww / 4 ))+$(( wh * 22 / 100 ))"
buttons=$(blue "$work/a.png" "$column")
echo "menu buttons: main colour on $buttons of the column"
ge "$buttons" 0.25 || fail "no menu buttons in the main colour"

# The picture reaches the window's last row and column: not one black pixel there.
import -window "$win" "$work/window.png" || fail "window capture failed"
black_fx='(r + g + b < 0.02) ? 1 : 0'
edge_black() { convert "$work/window.png" -crop "$1" +repage -fx "$black_fx" -format '%[fx:mean]' info:; }
last_row=$(edge_black "${ww}x1+0+$(( wh - 1 ))")
last_col=$(edge_black "1x${wh}+$(( ww - 1 ))+0")
echo "black in the last row: $last_row, in the last column: $last_col"
ge 0 "$last_row" || fail "the window's last row is black in places ($last_row of it)"
ge 0 "$last_col" || fail "the window's last column is black in places ($last_col of it)"

# The clouds drift: a second later the picture differs. Nothing else moves at
# rest, and the first shot has clouds on it (the light grey above), so the
# whole window is compared: each cloud starts at a random height, and a band
# of the window, as once compared, holds none in about one start in five.
sleep 1
alive
shot "$work/b.png"
moved=$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)
moved=${moved%% *}
echo "pixels changed in 1 s: $moved"
ge "$moved" 50 || fail "clouds do not drift (only $moved pixels changed in a second)"
e2e_stop

# 5. First starts in every further language: each stores its own index with
# ManualSave 1 (English 0, then the order of po/LINGUAS); a desktop language
# the game does not have (Japanese) writes nothing.
first_start() { # first_start LOCALE: starts the game on a fresh data folder, leaves app_pid running
    rm -rf "$data/times-tables"
    HOME="$work/home" XDG_DATA_HOME="$data" LANG="$1" LC_ALL="$1" "$bin" >"$work/app-$1.log" 2>&1 &
    app_pid=$!
}

for locale in en_US.UTF-8:0 de_DE.UTF-8:2 sk_SK.UTF-8:3 pl_PL.UTF-8:4 es_ES.UTF-8:5 fr_FR.UTF-8:6 \
              it_IT.UTF-8:7 pt_PT.UTF-8:8 uk_UA.UTF-8:9; do
    index=${locale##*:} locale=${locale%:*}
    first_start "$locale"
    for _ in $(seq "$(polls 10 0.1)"); do
        alive
        grep -q '^ManualSave=1$' "$ini" 2>/dev/null && break
        sleep 0.1
    done
    grep -q "^Language=$index\$" "$ini" 2>/dev/null && grep -q '^ManualSave=1$' "$ini" ||
        fail "a first start with LANG=$locale did not store Language $index and ManualSave 1: $(cat "$ini" 2>/dev/null)"
    echo "first start $locale: Language=$index, ManualSave=1"
    e2e_stop
done
first_start ja_JP.UTF-8
sleep "$(scaled 1.5)" # as long as the other languages took at most to write theirs
alive
[[ ! -e $ini ]] || fail "a Japanese first start wrote config.ini: $(cat "$ini")"
echo "japanese first start: nothing written"
e2e_stop

echo "e2e-desktop: OK"
