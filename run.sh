#!/usr/bin/env bash
# Sets everything up on a fresh machine (Debian packages, build) and starts the calculator's
# window. Arguments are passed on to it (./run.sh --skinname Default --scale 2; ./run.sh
# --help). Without a display it says so and points to orvelcalc-cli, the same calculator
# in a terminal.
set -euo pipefail
cd "$(dirname "$0")"

scripts/ensure_packages.sh run >&2

# Its own build directory: warnings do not stop a user's build (./test.sh keeps them errors),
# and tests and benchmarks are left out since their packages are not installed here.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEL_TESTS=OFF -DORVEL_BENCH=OFF >/dev/null
cmake --build build/run --target orvelcalc orvelcalc-cli -j "$(nproc)" >&2

# --help and --version need no display.
for arg in "$@"; do
    case "$arg" in
        -h|--help|--version) exec build/run/orvelcalc "$@" ;;
    esac
done

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<MESSAGE
No display: neither DISPLAY nor WAYLAND_DISPLAY is set, so the calculator's window cannot open.
The same calculator runs in this terminal:
    build/run/orvelcalc-cli            (type a line such as 2+3*4; --help for more)
MESSAGE
    exit 1
fi

exec build/run/orvelcalc "$@"
