#!/usr/bin/env bash
# Installs the Debian packages the build needs (when missing), then configures
# and builds the project in build/ (or in the directory given as $1).
#
#   scripts/setup.sh [BUILD_DIR] [extra cmake arguments...]
#
# TALLIMO_BUILD_TARGETS, when set, names the targets to build (all otherwise).
#
# Run as root it installs missing packages with apt-get; otherwise it prints
# the apt-get command to run and stops.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-"$here/build"}
[ $# -gt 0 ] && shift

packages=(cmake g++ make qtbase5-dev gettext openssl python3 pkg-config doxygen clang libclang-rt-14-dev valgrind)
[ -n "${TALLIMO_EXTRA_PACKAGES:-}" ] && read -r -a extra <<<"$TALLIMO_EXTRA_PACKAGES" && packages+=("${extra[@]}")

# The benchmarks (bench/, built by default) and their peer, and the tools that
# scripts/bench.sh measures with.
packages+=(libbenchmark-dev libudunits2-dev units hyperfine valgrind strace)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        echo "setup: installing ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    else
        echo "setup: missing packages; run as root:" >&2
        echo "    apt-get install ${missing[*]}" >&2
        exit 1
    fi
fi

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$here" -B "$build_dir" -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
targets=()
[ -n "${TALLIMO_BUILD_TARGETS:-}" ] && read -r -a targets <<<"$TALLIMO_BUILD_TARGETS"
cmake --build "$build_dir" -j "$jobs" ${targets[@]+--target "${targets[@]}"}
