#!/usr/bin/env bash
# Takes the pictures of the real window in docs/ on an X server of its own (Xvfb): the
# calculator after a few presses, its popup menu, the Help window, and the window drawn
# at twice the size. Run it after a change that shows (a skin, the working modes) and look
# at the pictures before committing them.
#   scripts/window_screenshots.sh [build folder, default build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure_packages.sh test imagemagick >&2

build=${1:-build/release}
program="$PWD/$build/orvelcalc"
[ -x "$program" ] || { echo "build $program first" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    # The programs first, the X server last.
    for ((k = ${#pids[@]} - 1; k >= 0; k--)); do kill "${pids[k]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

exec 3<> "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/displayfd" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/displayfd")"
export HOME="$work" XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" \
       XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

window() {
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.1
    done
    echo "no window $1" >&2
    exit 1
}
# The screen's part from (x, y) of size w x h.
shot() {
    xwd -root -silent | convert xwd:- -crop "$3x$4+$1+$2" +repage "docs/$5"
    echo "docs/$5"
}

"$program" --help >/dev/null
"$program" &
pids+=($!)
id=$(window "Orvel Calculator")
eval "$(xdotool getwindowgeometry --shell "$id")"
sleep 1.2
# A few presses: 7, then the orange shift, which shows on the LCD's status row.
xdotool mousemove $((X + 99)) $((Y + 427)) click 1
xdotool mousemove $((X + 43)) $((Y + 462)) click 1
sleep 0.3
shot "$X" "$Y" "$WIDTH" "$HEIGHT" window.png

xdotool mousemove $((X + 150)) $((Y + 250)) click 3
sleep 0.5
shot "$X" "$Y" $((WIDTH + 200)) "$HEIGHT" window_menu.png
xdotool key Escape

xdotool mousemove $((X + 150)) $((Y + 250)) click 3
sleep 0.5
xdotool key Down Return
help=$(window "Orvel Calculator Help")
xdotool windowmove "$help" 0 0
sleep 0.8
eval "$(xdotool getwindowgeometry --shell "$help")"
shot "$X" "$Y" "$WIDTH" 600 help_window.png
kill "${pids[-1]}"
wait "${pids[-1]}" 2>/dev/null || true

"$program" --scale 2 &
pids+=($!)
id=$(window "Orvel Calculator")
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$id")"
shot "$X" "$Y" "$WIDTH" 360 window_scale2_top.png
