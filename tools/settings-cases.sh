#!/usr/bin/env bash
# Odd settings files on the real desktop game under Xvfb. Each case starts the
# game on a hand-made config.ini: the window must show within 3 s with the
# intro (the first screen), the game must end on SIGTERM, and the file must be
# what the case promises afterwards. Every wait is for what the case expects
# on the screen or in the file, its time-out stretched on a busy machine
# (tools/time-scale.sh, TT_TIME_SCALE).
#   digest   a stored lock code that is no digest, or one of huge cost: the lock question, the file untouched
#   fifo     config.ini a FIFO, or a link to one: no hang, nothing written through
#   leftover temporary files of a killed write: gone after the start
#   two      two games on one folder: neither loses the other's change
#   lock     two games on one folder, both at the lock question: a lock set up in one
#            holds in the other, whose "No" then writes nothing over it
#   bom      a file saved with a byte-order mark: its values kept across a write
#   rate     a slider drag: a few writes, the last value saved soon, and at SIGTERM
#   repeat   a key given twice beside a lock: the code page, and a write keeps the lock,
#            every other value and the file's mode
#   hangup   SIGHUP (a closed terminal) just after a tap: the game ends, the change kept
# Usage: tools/settings-cases.sh BINARY [CASE...]   (all cases by default)
set -euo pipefail

bin=${1:?usage: $0 BINARY [CASE...]}
shift
cases=("$@")
[[ ${#cases[@]} -gt 0 ]] || cases=(digest fifo leftover two lock bom rate repeat hangup)
[[ -x $bin ]] || { echo "settings-cases: $bin is not executable" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/tt-cases-XXXXXX)
pids=() x1='' x2='' d1='' d2=''
# The games first, then the screens: SIGTERM, SIGKILL only for what outlives it,
# and no X lock file or socket left behind (tools/xvfb.sh).
cleanup() {
    stop_pid "${pids[@]}"
    stop_xvfb "$x1" "$d1"
    stop_xvfb "$x2" "$d2"
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "settings-cases: FAIL: $*" >&2; exit 1; }
source "$here/xvfb.sh"
source "$here/time-scale.sh"
start_xvfb "$work/xvfb1.log" || fail "Xvfb did not start"
d1=$disp x1=$xvfb_pid
start_xvfb "$work/xvfb2.log" || fail "Xvfb did not start"
d2=$disp x2=$xvfb_pid

folder() { echo "$work/$1/times-tables"; } # the settings folder of a case
ge() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

# launch CASE DISPLAY: starts the game on the case's folder (a desktop in a language the
# game lacks: no first-start language write) and waits for its window; sets pid and win.
launch() {
    local t0=$EPOCHREALTIME within
    within=$(scaled 3)
    DISPLAY=":$2" XDG_DATA_HOME="$work/$1" HOME="$work" LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 \
        "$bin" >>"$work/$1.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    win=''
    while [[ -z $win ]]; do
        kill -0 "$pid" 2>/dev/null || fail "$1: the game exited at start-up: $(tail -n 5 "$work/$1.log")"
        ge "$(awk -v a="$EPOCHREALTIME" -v b="$t0" 'BEGIN { print a - b }')" "$within" && fail "$1: no window within ${within} s"
        win=$(DISPLAY=":$2" xdotool search --pid "$pid" --name '^Times Tables$' 2>/dev/null | head -n 1 || true)
        [[ -n $win ]] || sleep 0.05
    done
    started=$(awk -v a="$EPOCHREALTIME" -v b="$t0" 'BEGIN { printf "%.2f", a - b }')
}

# shot DISPLAY FILE: the window's area of the screen; sets ww, wh.
shot() {
    eval "$(DISPLAY=":$1" xdotool getwindowgeometry --shell "$win")"
    ww=$WIDTH wh=$HEIGHT
    DISPLAY=":$1" import -window root "$work/root.png"
    convert "$work/root.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
}
# The share of a crop of a picture that is not white, or of a colour (within
# about 24 of each channel): plain image operations, not a per-pixel formula.
dark() { convert "$1" -crop "$2" +repage -colorspace Gray -threshold 90% -negate -format '%[fx:mean]' info:; }
colour_share() {
    convert "$1" -crop "$2" +repage -alpha off -fuzz 9% -transparent "$3" -alpha extract -negate -format '%[fx:mean]' info:
}
blue() { colour_share "$1" "$2" 'rgb(89,192,240)'; }

# first_screen CASE DISPLAY: the intro's logo on white within a second of the window.
first_screen() {
    local logo=0
    for _ in $(seq "$(polls 1 0.05)"); do
        sleep 0.05
        shot "$2" "$work/intro.png"
        logo=$(dark "$work/intro.png" "$(( ww / 2 ))x$(( wh / 4 ))+$(( ww / 4 ))+$(( wh * 3 / 8 ))")
        ge "$logo" 0.05 && return 0
    done
    fail "$1: the intro did not show (logo $logo)"
}

# past_intro CASE DISPLAY: waits until the intro has ended (its top tenth, white
# all through the intro, shows the next page: the menu's logo or a lock page's
# top panel), up to twice the intro's 171 frames.
past_intro() {
    local top=0
    for _ in $(seq "$(polls 6 0.1)"); do
        shot "$2" "$work/next.png"
        top=$(dark "$work/next.png" "${ww}x$(( wh / 10 ))+0+0")
        ge "$top" 0.05 && return 0
        sleep 0.1
    done
    fail "$1: the intro did not end"
}

# question_shown DISPLAY: whether the set-up question (its top panel) shows now.
question_shown() {
    shot "$1" "$work/lock.png"
    ge "$(blue "$work/lock.png" "${ww}x$(( wh / 12 ))+0+0")" 0.3
}
# lock_question DISPLAY: waits for the set-up question; false if it does not show.
lock_question() {
    for _ in $(seq "$(polls 6 0.2)"); do
        question_shown "$1" && return 0
        sleep 0.2
    done
    return 1
}
# code_page DISPLAY: waits for a lock page's keypad (its middle key, "5");
# false if it does not show.
code_page() {
    for _ in $(seq "$(polls 6 0.2)"); do
        shot "$1" "$work/code.png"
        ge "$(blue "$work/code.png" "$(( ww * 400 / 2160 ))x$(( wh * 150 / 3840 ))+$(( ww * 880 / 2160 ))+$(( wh * 2765 / 3840 ))")" 0.8 \
            && return 0
        sleep 0.2
    done
    return 1
}

# stop CASE: SIGTERM; the game must end, with status 0, within 3 s.
stop() {
    kill -TERM "$pid"
    for _ in $(seq "$(polls 3 0.05)"); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$pid" 2>/dev/null && fail "$1: the game did not end on SIGTERM"
    local status=0
    wait "$pid" || status=$?
    local -a left=()
    local p
    for p in "${pids[@]}"; do [[ $p == "$pid" ]] || left+=("$p"); done
    pids=("${left[@]}") # ended and waited for: never signalled again
    (( status == 0 )) || fail "$1: the game ended with status $status on SIGTERM"
}

# tap DISPLAY GX GY: a click at a point of the GUI layer (2160 x 3840 units here).
tap() {
    DISPLAY=":$1" xdotool mousemove --window "$win" $(( $2 * ww / 2160 )) $(( $3 * wh / 3840 )) click 1
    sleep 0.2
}
# drag DISPLAY FROM_GX TO_GX: a drag along the sound slider.
drag() {
    local x y=$(( 1130 * wh / 3840 ))
    DISPLAY=":$1" xdotool mousemove --window "$win" $(( $2 * ww / 2160 )) "$y" mousedown 1
    for (( x = $2; x != $3; x += ($3 > $2 ? 50 : -50) )); do
        DISPLAY=":$1" xdotool mousemove --window "$win" $(( x * ww / 2160 )) "$y"
        sleep 0.016
    done
    DISPLAY=":$1" xdotool mousemove --window "$win" $(( $3 * ww / 2160 )) "$y" mouseup 1
}
to_sound_page() { tap "$1" 1080 1500; tap "$1" 1080 900; } # main menu: Settings, then Sound & Music

answered='[Language]
Language=0
LanguageNumber=1
ManualSave=1
[Parent]
Enable=2
'

# --- digest: a lock that could never open, or would freeze every check -----
case_digest() {
    own=$(printf '[Parent]\nEnable=1\nPass=%s\n' '$argon2id$v=19$m=8192,t=2,p=1$v8weETLFfmMgMi6KNkdVaA$ouMUqfRWqrtczGqp0Tt5WXaLdbWDx5mMELMzm+ZE4q0')
    for pass in '$argon2id$v=19$m=8192,t=2,p=1$truncated' '$argon2id$' \
                '$argon2i$v=19$m=8192,t=3,p=1$v8weETLFfmMgMi6KNkdVaA$ouMUqfRWqrtczGqp0Tt5WXaLdbWDx5mMELMzm+ZE4q0' \
                '$argon2id$v=19$m=8192,t=1000,p=1$v8weETLFfmMgMi6KNkdVaA$ouMUqfRWqrtczGqp0Tt5WXaLdbWDx5mMELMzm+ZE4q0' \
                '$argon2id$v=19$m=1048576,t=2,p=1$v8weETLFfmMgMi6KNkdVaA$ouMUqfRWqrtczGqp0Tt5WXaLdbWDx5mMELMzm+ZE4q0' \
                '$argon2id$v=19$m=8192,t=4294967295,p=1$v8weETLFfmMgMi6KNkdVaA$ouMUqfRWqrtczGqp0Tt5WXaLdbWDx5mMELMzm+ZE4q0'; do
        c=digest; rm -rf "$work/$c"; mkdir -p "$(folder $c)"
        printf '[Parent]\nEnable=1\nPass=%s\n' "$pass" >"$(folder $c)/config.ini"
        cp "$(folder $c)/config.ini" "$work/before.ini"
        launch $c "$d1"; first_screen $c "$d1"
        lock_question "$d1" || fail "$c: $pass: no lock question"
        stop $c
        cmp -s "$work/before.ini" "$(folder $c)/config.ini" || fail "$c: $pass: the file changed: $(cat "$(folder $c)/config.ini")"
        echo "digest ${pass:0:40}...: window in ${started}s, the lock question, file untouched"
    done
    # The game's own digest still locks: no question (the code is demanded instead).
    c=digest; rm -rf "$work/$c"; mkdir -p "$(folder $c)"; printf '%s\n' "$own" >"$(folder $c)/config.ini"
    launch $c "$d1"; first_screen $c "$d1"
    code_page "$d1" || fail "$c: no code page for the game's own digest"
    question_shown "$d1" && fail "$c: the game's own digest did not lock"
    stop $c
    echo "digest of the game's own form: window in ${started}s, still locked"
}

# --- fifo: config.ini a FIFO, or a link to one -------------------------------
case_fifo() {
    for kind in fifo link; do
        c=fifo; rm -rf "$work/$c"; mkdir -p "$(folder $c)"
        if [[ $kind == fifo ]]; then mkfifo "$(folder $c)/config.ini"; target="$(folder $c)/config.ini"
        else mkfifo "$work/elsewhere.fifo"; ln -s "$work/elsewhere.fifo" "$(folder $c)/config.ini"; target="$work/elsewhere.fifo"; fi
        launch $c "$d1"; first_screen $c "$d1"
        stop $c
        [[ -p $target ]] || fail "$c: the $kind's FIFO is gone"
        [[ $kind == fifo || -L "$(folder $c)/config.ini" ]] || fail "$c: the link was replaced although nothing changed"
        echo "fifo ($kind): window in ${started}s, no hang, ended on SIGTERM, nothing written"
        rm -f "$work/elsewhere.fifo"
    done
}

# --- leftover: temporary files of a killed write ------------------------------
case_leftover() {
    c=leftover; rm -rf "$work/$c"; mkdir -p "$(folder $c)"
    printf '%s' "$answered" >"$(folder $c)/config.ini"
    for t in .config.ini.Ab12Zx .config.ini.0q9W8e .config.ini.zzzzzz; do printf '[Lang' >"$(folder $c)/$t"; done
    printf 'mine' >"$(folder $c)/notes.txt"
    launch $c "$d1"; first_screen $c "$d1"
    stop $c
    left=$(find "$(folder $c)" -name '.config.ini.??????' | wc -l)
    (( left == 0 )) || fail "$c: $left temporary files left"
    [[ -e "$(folder $c)/notes.txt" ]] || fail "$c: a file not the game's was removed"
    cmp -s <(printf '%s' "$answered") "$(folder $c)/config.ini" || fail "$c: config.ini changed"
    echo "leftover: window in ${started}s, 3 temporary files gone, other files kept"
}

# --- two: two games on one folder ---------------------------------------------
case_two() {
    c=two; rm -rf "$work/$c"; mkdir -p "$(folder $c)"
    printf '%s' "$answered" >"$(folder $c)/config.ini"
    launch $c "$d1"; first_screen $c "$d1"; pid_a=$pid win_a=$win t_a=$started
    launch $c "$d2"; first_screen $c "$d2"; pid_b=$pid win_b=$win
    past_intro $c "$d1"; past_intro $c "$d2" # both read the file as it was
    pid=$pid_a win=$win_a; tap "$d1" 1080 1500; tap "$d1" 1080 1200 # A: Settings, Language (Czech)
    sleep 0.5
    pid=$pid_b win=$win_b; to_sound_page "$d2"; drag "$d2" 1700 500 # B: the effects volume, low
    sleep 0.5
    pid=$pid_a; stop $c
    pid=$pid_b; stop $c
    file=$(cat "$(folder $c)/config.ini")
    grep -q '^Language=1$' <<<"$file" || fail "$c: A's language was lost: $file"
    grep -q '^Effect_volume=0\.[0-9]*$' <<<"$file" || fail "$c: B's volume was lost: $file"
    grep -q '^Enable=2$' <<<"$file" || fail "$c: the lock answer was lost: $file"
    echo "two: windows in ${t_a}s and ${started}s, both games' changes kept"
}

# --- lock: a lock set up in one window, "No" in the other ----------------------
# Keypad keys in GUI units: columns at 1080 -+ 600, rows 3840 - 200 - 1050 ... 300.
key() { # key DISPLAY LABEL
    local keys=123456789\<0\> k
    k=$(expr index "$keys" "$2"); k=$(( k - 1 ))
    local rise=(1050 800 550 300)
    tap "$1" $(( 1080 + 600 * (k % 3 - 1) )) $(( 3640 - ${rise[k / 3]} ))
}
case_lock() {
    c=lock; rm -rf "$work/$c"; mkdir -p "$(folder $c)"
    launch $c "$d1"; first_screen $c "$d1"; pid_a=$pid win_a=$win
    launch $c "$d2"; first_screen $c "$d2"; pid_b=$pid win_b=$win
    lock_question "$d2" || fail "$c: no lock question in the second window"
    pid=$pid_a win=$win_a; lock_question "$d1" || fail "$c: no lock question in the first window"
    pid=$pid_b win=$win_b
    tap "$d2" 580 2220 # YES
    for k in 3 5 7 '>'; do key "$d2" "$k"; done
    ini="$(folder $c)/config.ini"
    for _ in $(seq "$(polls 5 0.1)"); do grep -q '^Pass=\$argon2id\$' "$ini" 2>/dev/null && break; sleep 0.1; done
    locked=$(grep -A2 '^\[Parent\]' "$ini" 2>/dev/null || true)
    grep -q '^Enable=1$' <<<"$locked" || fail "$c: the second window did not store its lock: $(cat "$ini" 2>/dev/null)"
    pid=$pid_a win=$win_a
    tap "$d1" 1580 2220 # NO, on the question the first window drew before the lock was set
    code_page "$d1" || fail "$c: the first window shows no code page after its No"
    [[ $(grep -A2 '^\[Parent\]' "$ini") == "$locked" ]] || fail "$c: the first window undid the lock: $(cat "$ini")"
    question_shown "$d1" && fail "$c: the first window still shows the set-up question"
    # Its code page takes the code set up in the other window.
    for k in 3 5 7 '>'; do key "$d1" "$k"; done
    stop $c
    pid=$pid_b; stop $c
    grep -q '^Pass=\$argon2id\$' "$ini" || fail "$c: the lock's code was lost: $(cat "$ini")"
    echo "lock: the lock set up in one window held in the other; its No wrote nothing"
}

# --- bom: a file saved with a byte-order mark ---------------------------------
case_bom() {
    c=bom; rm -rf "$work/$c"; mkdir -p "$(folder $c)"
    printf '\xEF\xBB\xBF[Volume]\r\nEffect_volume=0.3\r\nMusic_volume=0.5\r\n[Language]\r\nLanguage=0\r\nLanguageNumber=1\r\nManualSave=1\r\n[Colors]\r\nColor_5=1\r\nColorN=1\r\n[Parent]\r\nEnable=2\r\n' \
        >"$(folder $c)/config.ini"
    launch $c "$d1"; first_screen $c "$d1"; past_intro $c "$d1"
    # Enable=2 was read: straight to the main menu; red was read: red buttons.
    shot "$d1" "$work/bom.png"
    red=$(colour_share "$work/bom.png" "$(( ww / 2 ))x$(( wh / 4 ))+$(( ww / 4 ))+$(( wh * 22 / 100 ))" 'rgb(255,140,140)')
    ge "$red" 0.2 || fail "$c: the stored red menu colour was not read (red $red)"
    tap "$d1" 1080 1500; tap "$d1" 1080 1200 # Settings, Language: a write
    sleep 0.5
    stop $c
    file=$(cat "$(folder $c)/config.ini")
    for line in Effect_volume=0.3 Music_volume=0.5 Color_5=1 ColorN=1 Enable=2 Language=1; do
        grep -q "^$line\$" <<<"$file" || fail "$c: $line lost: $file"
    done
    echo "bom: window in ${started}s, red menus, every value kept across a write"
}

# --- rate: a slider drag --------------------------------------------------------
case_rate() {
    c=rate; rm -rf "$work/$c"; mkdir -p "$(folder $c)"
    printf '%s' "$answered" >"$(folder $c)/config.ini"
    ini="$(folder $c)/config.ini"
    launch $c "$d1"; first_screen $c "$d1"; past_intro $c "$d1"
    to_sound_page "$d1"
    # Count the file's replacements while dragging for about a second and a half, and half a second after.
    ( prev=$(stat -c %i "$ini"); n=0; end=$(( SECONDS + 3 ))
      while (( SECONDS < end )); do i=$(stat -c %i "$ini"); [[ $i != "$prev" ]] && n=$(( n + 1 )) prev=$i; sleep 0.01; done
      echo "$n" >"$work/writes" ) &
    watcher=$!
    t0=$EPOCHREALTIME
    drag "$d1" 500 1700; drag "$d1" 1700 500; drag "$d1" 500 1100
    took=$(awk -v a="$EPOCHREALTIME" -v b="$t0" 'BEGIN { printf "%.1f", a - b }')
    sleep 0.5
    settled=$(grep '^Effect_volume=' "$ini" || true)
    wait "$watcher"
    writes=$(cat "$work/writes")
    stop $c
    [[ -n $settled ]] || fail "$c: the drag's last value was not written within 0.5 s"
    (( writes >= 1 && writes <= 8 )) || fail "$c: $writes writes for a ${took}s drag"
    [[ $(grep '^Effect_volume=' "$ini") == "$settled" ]] || fail "$c: SIGTERM changed the saved value"
    # A drag cut short by SIGTERM at once: its last value is written on the way out.
    printf '%s' "$answered" >"$ini"
    launch $c "$d1"; first_screen $c "$d1"; past_intro $c "$d1"
    to_sound_page "$d1"; drag "$d1" 500 1100
    stop $c
    [[ $(grep '^Effect_volume=' "$ini" || true) == "$settled" ]] || fail "$c: the last value was lost at SIGTERM: $(cat "$ini")"
    echo "rate: window in ${started}s, $writes writes for a ${took}s drag, the last value ($settled) saved within 0.5 s and at SIGTERM"
}

# --- repeat: a key given twice, beside a lock --------------------------------
case_repeat() {
    c=repeat; rm -rf "$work/$c"; mkdir -p "$(folder $c)"
    ini="$(folder $c)/config.ini"
    printf '[Volume]\nEffect_volume=0.3\nMusic_volume=0.5\nEffect_volume=0.4\n[Language]\nLanguage=0\nLanguageNumber=1\nManualSave=1\n[Parent]\nEnable=1\nPass=357\n' >"$ini"
    chmod 0644 "$ini" # a folder another account reads too
    launch $c "$d1"; first_screen $c "$d1"; sleep 3.2
    lock_question "$d1" && fail "$c: the lock question replaced the code page"
    for k in 3 5 7 '>'; do key "$d1" "$k"; done
    sleep 0.5
    tap "$d1" 1080 1500; tap "$d1" 1080 1200 # Settings, Language: a write
    sleep 0.5
    stop $c
    file=$(cat "$ini")
    for line in Effect_volume=0.4 Music_volume=0.5 Enable=1 Pass=357 Language=1; do
        grep -q "^$line\$" <<<"$file" || fail "$c: $line lost: $file"
    done
    [[ $(stat -c %a "$ini") == 644 ]] || fail "$c: the write changed the file's mode to $(stat -c %a "$ini")"
    echo "repeat: window in ${started}s, the code page, the lock and every value kept across a write, mode 644 kept"
}

# --- hangup: SIGHUP just after a tap -----------------------------------------
case_hangup() {
    c=hangup
    local run
    for run in 1 2 3 4 5; do
        rm -rf "$work/$c"; mkdir -p "$(folder $c)"
        ini="$(folder $c)/config.ini"
        printf '%s' "$answered" >"$ini"
        launch $c "$d1"; first_screen $c "$d1"; sleep 3.2
        tap "$d1" 1080 1500 # Settings
        DISPLAY=":$d1" xdotool mousemove --window "$win" $(( 1080 * ww / 2160 )) $(( 1200 * wh / 3840 )) click 1 # Language
        sleep 0.02
        kill -HUP "$pid"
        for _ in $(seq 60); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
        kill -0 "$pid" 2>/dev/null && fail "$c: the game did not end on SIGHUP"
        local status=0
        wait "$pid" || status=$?
        pids=()
        (( status == 0 )) || fail "$c: run $run: the game ended with status $status on SIGHUP"
        grep -q '^Language=1$' "$ini" || fail "$c: run $run: the tap's change was lost: $(cat "$ini")"
    done
    echo "hangup: 5 runs, each ended on SIGHUP 20 ms after a tap with the change kept"
}

for name in "${cases[@]}"; do
    declare -F "case_$name" >/dev/null || fail "no case $name"
    "case_$name"
done
echo "settings-cases: OK"
