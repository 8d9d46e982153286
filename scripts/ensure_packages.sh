#!/usr/bin/env bash
# Installs the Debian packages a task needs, only those missing.
# Usage: scripts/ensure_packages.sh run|test|windows [extra package...]
#   run      what building and running the calculator needs (its window: Qt 6 Widgets, ALSA
#            for the tones, xcb for the hot key, a font for menus and the Help window)
#   test     that, plus the test, benchmark and fuzzing tools, and an X server of its own
#            with xdotool and xwd for the end-to-end test of the window
#   windows  the 32-bit Windows cross build, Wine to run it, NSIS and zip to package it
#            (wine32 needs the i386 architecture, which is added once)
set -euo pipefail

profile=${1:-test}
shift || true

packages=(cmake ninja-build g++ make pkg-config ccache libedit-dev
          qt6-base-dev libasound2-dev libxcb1-dev libxcb-keysyms1-dev fonts-dejavu-core)
case "$profile" in
    run) ;;
    test) packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
                     xvfb xdotool x11-apps) ;;
    windows) packages+=(libgtest-dev g++-mingw-w64-i686 wine wine32 nsis zip) ;;
    *) echo "usage: $0 run|test|windows [package...]" >&2; exit 2 ;;
esac
packages+=("$@")

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

need_update=0
if [ "$profile" = windows ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "Adding the i386 architecture (for wine32)"
    $SUDO dpkg --add-architecture i386
    need_update=1
fi

# wine32 is an i386 package: ask dpkg about it under that architecture.
installed() {
    local name=$1
    if [ "$name" = wine32 ]; then name=wine32:i386; fi
    dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed'
}

missing=()
for p in "${packages[@]}"; do
    if ! installed "$p"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})) || ((need_update)); then
    $SUDO apt-get update
fi
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    # wine32 comes from the i386 architecture; apt picks it once that architecture is known.
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
