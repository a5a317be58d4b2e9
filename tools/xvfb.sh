# Sourced by the desktop scripts: a virtual X screen (1920x1080 unless asked) on a free display.
# start_xvfb LOG [WxH] sets disp and xvfb_pid (the caller's clean-up kills xvfb_pid).
start_xvfb() {
    disp=''
    local n
    for n in $(seq 60 140); do
        if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then disp=$n; break; fi
    done
    [[ -n $disp ]] || { echo "no free X display" >&2; return 1; }
    Xvfb ":$disp" -screen 0 "${2:-1920x1080}x24" -nolisten tcp >"$1" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$disp ]] && return 0; sleep 0.05; done
    echo "Xvfb did not start" >&2
    return 1
}
