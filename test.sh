#!/usr/bin/env bash
# Sets everything up and runs every test:
#   1. the unit tests (and a short run of each benchmark) in a release build;
#   2. the same tests with address and undefined-behaviour sanitizers;
#   3. the Windows program and the unit tests cross-built for 32-bit Windows, the tests run
#      under Wine, and the end-to-end test of orvelcalc.exe under Wine and Xvfb;
#   4. each fuzz target for a bounded time.
# Options: --quick (step 1 only), FUZZ_SECONDS=N (default 15), JOBS=N.
set -euo pipefail
cd "$(dirname "$0")"

quick=0
for arg in "$@"; do
    case "$arg" in
        --quick) quick=1 ;;
        *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
    esac
done

scripts/ensure_packages.sh test

# Compilations are cached by content, with paths taken relative to this clone, so a fresh
# clone (as CI makes) reuses the work of earlier builds.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

jobs=${JOBS:-$(nproc)}
fuzz_seconds=${FUZZ_SECONDS:-15}

# Each step reports how long the one before it took, and the run ends with the total.
run_start=$SECONDS
step_name=""
step_start=$SECONDS
step_done() {
    if [ -n "$step_name" ]; then
        printf '=== %s: %d s\n' "$step_name" $((SECONDS - step_start))
    fi
}
step() {
    step_done
    step_name="$*"
    step_start=$SECONDS
    printf '\n=== %s ===\n' "$*"
}
finish() {
    step_done
    printf '=== whole run: %d s\n' $((SECONDS - run_start))
}

step "release build and tests"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEL_WERROR=ON
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs" --timeout 300

step "benchmarks (smoke run)"
for b in build/release/bench_*; do
    [ -x "$b" ] || continue
    echo "--- $b"
    "$b" --benchmark_min_time=0.01 >/dev/null
done

if ((quick)); then
    finish
    echo "Quick run finished."
    exit 0
fi

step "Windows build, unit tests under Wine, end-to-end test under Wine and Xvfb"
if scripts/ensure_packages.sh windows; then
    scripts/windows_tests.sh
    scripts/windows_e2e.sh
else
    echo "SKIPPED: the Windows cross compiler, Wine or NSIS could not be installed" \
        "(scripts/ensure_packages.sh windows failed)."
fi

step "sanitizer build and tests"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVEL_SANITIZE=ON \
    -DORVEL_BENCH=OFF -DORVEL_QT=OFF -DORVEL_WERROR=ON
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/sanitize --output-on-failure -j "$jobs" --timeout 600

step "fuzz targets (${fuzz_seconds}s each)"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEL_FUZZ=ON \
    -DORVEL_QT=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build build/fuzz -j "$jobs"
for f in build/fuzz/fuzz_*; do
    [ -x "$f" ] || continue
    name=$(basename "$f")
    name=${name#fuzz_}
    work=$(mktemp -d)
    # Seeds are copied so that the fuzzer's new inputs never land in the repository.
    if [ -d "fuzz/corpus/$name" ]; then cp -r "fuzz/corpus/$name/." "$work/"; fi
    echo "--- $name"
    (cd "$work" && "$OLDPWD/$f" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -timeout=10 \
        -print_final_stats=0 "$work" 2>&1 | tail -n 3)
    status=${PIPESTATUS[0]}
    rm -rf "$work"
    if [ "$status" -ne 0 ]; then echo "fuzz target $name failed" >&2; exit 1; fi
done

finish
echo
echo "All tests passed."
