#!/usr/bin/env bash
# Sets everything up on a fresh machine (Debian packages, release build) and starts the
# calculator. Until the windowed calculator exists this is orvelcalc-cli, the terminal
# calculator on the same engine; arguments are passed on to it (./run.sh --help).
set -euo pipefail
cd "$(dirname "$0")"

# What the set-up says goes to standard error, so that standard output carries only the
# calculator's results (echo '1+2' | ./run.sh > results.txt).
scripts/ensure_packages.sh run >&2

# Its own build directory: warnings do not stop a user's build (./test.sh keeps them errors),
# and tests and benchmarks are left out since their packages are not installed here.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEL_TESTS=OFF -DORVEL_BENCH=OFF >/dev/null
cmake --build build/run --target orvelcalc-cli -j "$(nproc)" >&2

exec build/run/orvelcalc-cli "$@"
