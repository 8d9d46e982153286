#!/usr/bin/env bash
# Sets everything up on a fresh machine (Debian packages, release build) and starts the
# calculator. Until the windowed calculator exists this is orvelcalc-cli, the terminal
# calculator on the same engine; arguments are passed on to it (./run.sh --help).
set -euo pipefail
cd "$(dirname "$0")"

# What the set-up says goes to standard error, so that standard output carries only the
# calculator's results (echo '1+2' | ./run.sh > results.txt).
scripts/ensure_packages.sh >&2

# The same build directory and settings as ./test.sh, so neither rebuilds the other's work.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEL_WERROR=ON >/dev/null
cmake --build build/release --target orvelcalc-cli -j "$(nproc)" >&2

exec build/release/orvelcalc-cli "$@"
