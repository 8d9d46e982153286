#!/usr/bin/env bash
# Installs the Debian packages a task needs, only those missing.
# Usage: scripts/ensure_packages.sh run|test [extra package...]
#   run   what building and running the calculator needs
#   test  that, plus the test, benchmark and fuzzing tools
set -euo pipefail

profile=${1:-test}
shift || true

packages=(cmake ninja-build g++ make pkg-config ccache libedit-dev)
case "$profile" in
    run) ;;
    test) packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev) ;;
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
