#!/usr/bin/env bash
# End-to-end check of the desktop game: the real binary in a real X window
# (Xvfb, 1920x1080), found by its title; the window must fit the screen in
# portrait, and the start state must show on screen: a white background, the
# version lines at the bottom right and clouds that drift.
# Usage: tools/e2e-desktop.sh BINARY
set -euo pipefail

bin=${1:?usage: $0 BINARY}
[[ -x $bin ]] || { echo "e2e-desktop: $bin is not executable" >&2; exit 2; }

work=$(mktemp -d /tmp/tt-e2e-XXXXXX)
xvfb_pid='' app_pid=''
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "e2e-desktop: FAIL: $*" >&2
    if [[ -s $work/app.log ]]; then echo "--- game output:" >&2; tail -n 20 "$work/app.log" >&2; fi
    exit 1
}

# A display number nobody uses.
disp=''
for n in $(seq 60 120); do
    if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then disp=$n; break; fi
done
[[ -n $disp ]] || fail "no free X display"
Xvfb ":$disp" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$disp ]] && break; sleep 0.05; done
[[ -e /tmp/.X11-unix/X$disp ]] || fail "Xvfb did not start"
export DISPLAY=":$disp"

mkdir -p "$work/home/.local/share"
HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" "$bin" >"$work/app.log" 2>&1 &
app_pid=$!

alive() { kill -0 "$app_pid" 2>/dev/null || fail "the game exited early"; }

# The window, by its title.
win=''
for _ in $(seq 200); do
    alive
    win=$(xdotool search --name "^Times Tables$" 2>/dev/null | head -n 1 || true)
    [[ -n $win ]] && break
    sleep 0.05
done
[[ -n $win ]] || fail "no window named \"Times Tables\" within 10 s"

# Its geometry once the game has sized it: portrait and within the screen.
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$win")"
    wx=$X wy=$Y ww=$WIDTH wh=$HEIGHT
}
for _ in $(seq 100); do
    alive
    geometry
    (( wh > ww && wh > 960 )) && break
    sleep 0.05
done
sleep 0.2 # the game centres its window a frame after sizing it
geometry
echo "window: ${ww}x${wh} at ${wx},${wy}"
(( wh > ww )) || fail "window ${ww}x${wh} is not portrait"
(( wx >= 0 && wy >= 0 && wx + ww <= 1920 && wy + wh <= 1080 )) ||
    fail "window ${ww}x${wh}+${wx}+${wy} does not fit the 1920x1080 screen"

shot() { # shot FILE: the window's area of the screen
    geometry
    import -window root "$work/root.png" || fail "screenshot failed"
    convert "$work/root.png" -crop "${ww}x${wh}+${wx}+${wy}" +repage "$1"
}
# Fraction of pixels of an image (or a region "WxH+X+Y" of it) passing an -fx test.
fraction() { # fraction FILE REGION FX
    convert "$1" -crop "$2" +repage -colorspace Gray -fx "$3" -format '%[fx:mean]' info:
}
ge() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

# The version lines: black at opacity 0.3 over white is mid grey, darker than
# the clouds and never black. They sit in the bottom right corner.
vw=$(( ww * 45 / 100 )) vh=$(( wh * 8 / 100 ))
version_region="${vw}x${vh}+$(( ww - vw ))+$(( wh - vh ))"
version_fx='(u > 0.35 && u < 0.85) ? 1 : 0'

cloud_region="${ww}x$(( wh - vh ))+0+0"
cloud_fx='(u > 0.85 && u < 0.995) ? 1 : 0'

# Wait for the start state with clouds drifting in (bounded): version lines
# shown and some light grey in the cloud area.
v=0 grey=0
for _ in $(seq 60); do
    alive
    shot "$work/a.png"
    v=$(fraction "$work/a.png" "$version_region" "$version_fx")
    grey=$(fraction "$work/a.png" "$cloud_region" "$cloud_fx")
    if ge "$v" 0.003 && ge "$grey" 0.002; then break; fi
    sleep 0.25
done
echo "version text: $v of the corner region"
ge "$v" 0.003 || fail "no dark grey version text near the bottom right corner"
echo "clouds: $grey of the cloud area"
ge "$grey" 0.002 || fail "no light grey clouds on screen"

# Background white: most of the window is pure white.
white=$(fraction "$work/a.png" "${ww}x${wh}+0+0" 'u > 0.995 ? 1 : 0')
echo "white: $white of the window"
ge "$white" 0.6 || fail "background is not white (only $white of the window is white)"
# No text-dark pixels outside the corner: the start state has no controls.
dark=$(fraction "$work/a.png" "$cloud_region" 'u < 0.85 ? 1 : 0')
ge 0.001 "$dark" || fail "dark pixels above the version lines ($dark): not the start state"

# The clouds drift: a second later the cloud area differs.
sleep 1
alive
shot "$work/b.png"
convert "$work/a.png" -crop "$cloud_region" +repage "$work/a_c.png"
convert "$work/b.png" -crop "$cloud_region" +repage "$work/b_c.png"
moved=$(compare -metric AE "$work/a_c.png" "$work/b_c.png" null: 2>&1 || true)
moved=${moved%% *}
echo "cloud pixels changed in 1 s: $moved"
ge "$moved" 50 || fail "clouds do not drift (only $moved pixels changed in a second)"

echo "e2e-desktop: OK"
