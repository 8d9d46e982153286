#!/usr/bin/env bash
# End-to-end test of orvelcalc.exe under Wine and Xvfb: starts the program, clicks buttons
# and types a key, checks the LCD on screen against the core's own picture of the same
# presses (orvelcalc-keys), closes it with its Close button and checks that it ended and
# saved its state, then starts it again and finds the same LCD (the stack restored).
# Needs build/win32/orvelcalc.exe (scripts/windows_tests.sh) and build/release (./test.sh).
# SCREENSHOT=path.png also keeps a picture of the whole window.
set -euo pipefail
cd "$(dirname "$0")/.."

click() {
    xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1
    sleep 0.3
}

fail() { echo "windows e2e: $*" >&2; exit 1; }

[ -f build/win32/orvelcalc.exe ] || fail "build/win32/orvelcalc.exe is missing"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake --build build/release --target orvelcalc-keys >/dev/null
. scripts/wine_env.sh build/win32

work=$(mktemp -d)
xvfb_pid=""
wine_pid=""
cleanup() {
    if [ -n "$wine_pid" ]; then kill "$wine_pid" 2>/dev/null || true; fi
    wineserver -k 2>/dev/null || true
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# The program as installed: the executable beside Skins\.
mkdir -p "$work/program"
cp build/win32/orvelcalc.exe "$work/program/"
cp -r Skins "$work/program/"

# A display of our own: the first free number from 90 on.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done

# Whatever an earlier run left in this prefix goes first, its saved state too.
wineserver -k 2>/dev/null || true
state_folder="$WINEPREFIX/drive_c/users/$(whoami)/AppData/Roaming/Orvel Calculator"
rm -f "$state_folder/orvelcalc.xml"

start_program() {
    wine "$work/program/orvelcalc.exe" >"$work/wine.log" 2>&1 &
    wine_pid=$!
    window=""
    for _ in $(seq 120); do
        window=$(xdotool search --onlyvisible --name '^Orvel Calculator$' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        kill -0 "$wine_pid" 2>/dev/null || { cat "$work/wine.log" >&2; fail "the program ended at start"; }
        sleep 0.25
    done
    [ -n "$window" ] || fail "no window within 30 s"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "window $window at $X,$Y size ${WIDTH}x$HEIGHT"
    [ "$WIDTH" = 310 ] && [ "$HEIGHT" = 563 ] || fail "the window is ${WIDTH}x$HEIGHT, not the skin's 310x563"
    # Past the one-second about screen.
    sleep 2
}

# The LCD (the skin's Display rectangle) on screen against the core's picture, pixel for
# pixel.
compare_lcd() {
    import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$work/screen.png"
    local lcd="252x128+29+44"
    convert "$work/screen.png" -crop "$lcd" +repage "$work/screen_lcd.png"
    convert "$work/core.bmp" -crop "$lcd" +repage "$work/core_lcd.png"
    differ=$(compare -metric AE "$work/screen_lcd.png" "$work/core_lcd.png" null: 2>&1 || true)
    echo "LCD pixels that differ from the core's picture ($1): $differ"
    if [ "$differ" != 0 ]; then
        cat "$work/core.txt" >&2
        mkdir -p build/win32/e2e_failure
        cp "$work"/*.png build/win32/e2e_failure/
        fail "$1: the window's LCD is not the core's (pictures in build/win32/e2e_failure)"
    fi
}

close_program() {
    click 285 18
    for _ in $(seq 40); do
        kill -0 "$wine_pid" 2>/dev/null || break
        sleep 0.25
    done
    if kill -0 "$wine_pid" 2>/dev/null; then fail "the program did not end after Close"; fi
    wait "$wine_pid" || fail "the program ended with status $?"
    wine_pid=""
}

start_program
# 7 ENTER, then 2 from the keyboard's number pad, then + : the stack shows 9.
click 99 427
click 71 392
xdotool key KP_2
sleep 0.3
click 267 532
sleep 1

build/release/orvelcalc-keys --skin Skins/Default --image "$work/core.bmp" \
    wait:2000 click:99,427 click:71,392 key:98 click:267,532 wait:500 >"$work/core.txt"
grep -q '9' "$work/core.txt" || fail "the core's own run does not show 9"
compare_lcd "after the presses"
if [ -n "${SCREENSHOT:-}" ]; then cp "$work/screen.png" "$SCREENSHOT"; fi

# The Close button ends the program, which saves its state on the way out.
close_program
grep -Eq '<Atom type="[0-9]+" format="1" name="">9</Atom>' "$state_folder/orvelcalc.xml" ||
    fail "the saved state does not hold the stack's 9"

# Started again, it shows the same stack.
start_program
compare_lcd "after a restart"
close_program
echo "windows e2e: passed"
