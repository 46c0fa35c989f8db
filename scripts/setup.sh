#!/usr/bin/env bash
# Installs the Debian packages that building the library and the converter
# needs (when missing), then configures and builds them in build/ (or in the
# directory given as $1): the library, the converter with its manual page,
# and the translations. No tests and no benchmarks (scripts/test.sh builds
# those, with what they need).
#
#   scripts/setup.sh [BUILD_DIR] [extra cmake arguments...]
#   scripts/setup.sh --preset NAME [extra cmake arguments...]
#
# With --preset, the configure and build presets NAME of CMakePresets.json
# (plain, qt6, asan, tsan, fuzz) say what to build and where instead.
#
# Qt 5 unless asked for Qt 6, by -DTALLIMO_QT_MAJOR=6 among the arguments or
# TALLIMO_QT_MAJOR=6 in the environment (or a build directory configured for
# it): then Qt 6 is installed and built against instead. The Qt 6 build makes
# the library only, unless given -DTALLIMO_BUILD_TOOLS=ON.
#
# TALLIMO_EXTRA_PACKAGES, when set, names more Debian packages to install.
# TALLIMO_BUILD_TARGETS, when set, names the targets to build (all otherwise).
#
# Run as root it installs missing packages with apt-get; otherwise it prints
# the apt-get command to run and stops.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=
if [ "${1:-}" = --preset ]; then
    preset=${2:?"setup: --preset needs a name (see CMakePresets.json)"}
    shift 2
    build_dir=
else
    build_dir=${1:-"$here/build"}
    [ $# -gt 0 ] && shift
fi

# The Qt major: the arguments, then the environment, then the build
# directory's cache; 5 when none says.
major=${TALLIMO_QT_MAJOR:-}
for arg in "$@"; do
    case $arg in -DTALLIMO_QT_MAJOR=* | -DTALLIMO_QT_MAJOR:STRING=*) major=${arg#*=} ;; esac
done
if [ -z "$major" ] && [ -n "$preset" ]; then
    case $preset in qt6*) major=6 ;; *) major=5 ;; esac
fi
if [ -z "$major" ] && [ -f "$build_dir/CMakeCache.txt" ]; then
    major=$(sed -n 's/^TALLIMO_QT_MAJOR:STRING=//p' "$build_dir/CMakeCache.txt")
fi
major=${major:-5}
# Qt, and Qt Quick for the QML module and its example.
case $major in
5) qt_packages=(qtbase5-dev qtdeclarative5-dev qml-module-qtquick2) ;;
6) qt_packages=(qt6-base-dev qt6-declarative-dev qml6-module-qtquick qml6-module-qtqml-workerscript) ;;
*)
    echo "setup: TALLIMO_QT_MAJOR must be 5 or 6, not \"$major\"" >&2
    exit 2
    ;;
esac

# The compiler and build tools, Qt, and msgfmt for the translations.
packages=(cmake g++ make "${qt_packages[@]}" gettext)
if [ -n "${TALLIMO_EXTRA_PACKAGES:-}" ]; then
    read -r -d '' -a extra <<<"$TALLIMO_EXTRA_PACKAGES" || true
    packages+=("${extra[@]}")
fi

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
targets=()
[ -n "${TALLIMO_BUILD_TARGETS:-}" ] && read -r -a targets <<<"$TALLIMO_BUILD_TARGETS"
if [ -n "$preset" ]; then
    # Presets are read from the source tree; the arguments override them.
    cd "$here"
    build_type=()
    [ -n "${CMAKE_BUILD_TYPE:-}" ] && build_type=(-DCMAKE_BUILD_TYPE="$CMAKE_BUILD_TYPE")
    cmake --preset "$preset" ${build_type[@]+"${build_type[@]}"} "$@" >/dev/null
    cmake --build --preset "$preset" -j "$jobs" ${targets[@]+--target "${targets[@]}"}
    exit
fi
# The arguments come last, so that they override these defaults.
cmake -S "$here" -B "$build_dir" -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" \
    -DTALLIMO_QT_MAJOR="$major" -DTALLIMO_BUILD_TESTS=OFF -DTALLIMO_BUILD_BENCHMARKS=OFF "$@" >/dev/null
cmake --build "$build_dir" -j "$jobs" ${targets[@]+--target "${targets[@]}"}
