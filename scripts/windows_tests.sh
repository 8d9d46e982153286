#!/usr/bin/env bash
# Cross-builds the Windows program and the core's unit tests for 32-bit Windows
# (build/win32) and runs the tests under Wine.  JOBS=N.
#   --build-only     build everything, run nothing
#   --program-only   build orvelcalc.exe only
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
targets=()
case "${1:-}" in
    --build-only) build_only=1 ;;
    --program-only) build_only=1 targets=(--target orvelcalc) ;;
    "") ;;
    *) echo "usage: $0 [--build-only|--program-only]" >&2; exit 2 ;;
esac
jobs=${JOBS:-$(nproc)}
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

cmake -S . -B build/win32 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake \
    -DCMAKE_BUILD_TYPE=Release -DORVEL_WERROR=ON -DORVEL_BENCH=OFF -DORVEL_QT=OFF >/dev/null
cmake --build build/win32 -j "$jobs" "${targets[@]}"
if ((build_only)); then exit 0; fi

. scripts/wine_env.sh build/win32
# Each test program is one CTest test, started through Wine.
DISPLAY= ctest --test-dir build/win32 --output-on-failure -j "$jobs" --timeout 600
wineserver -k 2>/dev/null || true
