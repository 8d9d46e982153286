#!/usr/bin/env bash
# Installs the Debian packages a task needs, only those missing.
# Usage: scripts/ensure_packages.sh run|test [extra package...]
#   run   what building and running the calculator needs (its window: Qt 6 Widgets, ALSA
#         for the tones, xcb for the hot key, a font for menus and the Help window)
#   test  that, plus the test, benchmark and fuzzing tools, and an X server of its own with
#         xdotool and xwd for the end-to-end test of the window
set -euo pipefail

profile=${1:-test}
shift || true

packages=(cmake ninja-build g++ make pkg-config ccache libedit-dev
          qt6-base-dev libasound2-dev libxcb1-dev libxcb-keysyms1-dev fonts-dejavu-core)
case "$profile" in
    run) ;;
    test) packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
                     xvfb xdotool x11-apps) ;;
    *) echo "usage: $0 run|test [package...]" >&2; exit 2 ;;
esac
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
