#!/usr/bin/env bash
# Installs what the tests, sanitizers, fuzzers and benchmarks need (when
# missing; see scripts/setup.sh), then builds and runs every test, each
# build by its preset in CMakePresets.json (plain, qt6, asan, tsan, fuzz):
#   build/       the whole suite against Qt 5, plain, with the command-line
#                converter under valgrind's memcheck;
#   build-qt6/   the whole suite again against Qt 6, the converter included;
#                its install test installs both builds side by side;
#   build-asan/  the whole suite again under AddressSanitizer (with
#                LeakSanitizer) and UndefinedBehaviorSanitizer (Qt 5);
#   build-tsan/  the library and its threaded tests under ThreadSanitizer (Qt 5);
#   build-fuzz/  the fuzz targets, each run for a bounded time (scripts/fuzz.sh, Qt 5).
# Each benchmark also runs once, briefly, in build/ and build-qt6/.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
start=$SECONDS

# Compilers and sanitizer runtimes (clang, libFuzzer), valgrind, Google
# Benchmark and UDUNITS-2 (the benchmarks), GNU units and the CLDR data
# (reference figures and names for the tests), gettext, python3 and openssl
# (the local HTTPS rates server), pkg-config (the install test), doxygen (the
# API reference test), hyperfine and strace (scripts/bench.sh), Qt 6, ICU (a
# reference the translations are compared with; the library does not use it),
# and Qt Quick Test with its qmltestrunner for both majors (the QML module's tests).
export TALLIMO_EXTRA_PACKAGES="clang libclang-rt-14-dev valgrind libbenchmark-dev libudunits2-dev units
    unicode-cldr-core gettext python3 openssl pkg-config doxygen hyperfine strace qt6-base-dev libicu-dev
    qml-module-qttest qtdeclarative5-dev-tools qml6-module-qttest qml6-module-qtquick-window qt6-declarative-dev-tools
    ${TALLIMO_EXTRA_PACKAGES:-}"

step() { echo "test: $* ($((SECONDS - start)) s)"; }

step "Qt 5, plain (preset plain)"
"$here/scripts/setup.sh" --preset plain
(cd "$here" && ctest --preset plain -j "$jobs")
# The benchmarks are never tests, and their times are not judged here: each
# runs once for a few iterations, so that none of them can rot.
"$here/build/bench/tallimo-bench" --benchmark_min_time=0.001 >/dev/null

step "Qt 6, plain (preset qt6)"
"$here/scripts/setup.sh" --preset qt6
(cd "$here" && ctest --preset qt6 -j "$jobs")
"$here/build-qt6/bench/tallimo-bench" --benchmark_min_time=0.001 >/dev/null

step "Qt 5, AddressSanitizer and UndefinedBehaviorSanitizer (preset asan)"
"$here/scripts/setup.sh" --preset asan
# The install and subproject tests link outside programs against the
# library, which an instrumented library cannot serve; they run in the plain
# builds above.
(cd "$here" && ctest --preset asan -j "$jobs")

step "Qt 5, ThreadSanitizer (preset tsan)"
# Only what runs threads: the library's objects and four tests.
"$here/scripts/setup.sh" --preset tsan
(
    # Without address-space randomisation: this ThreadSanitizer cannot map
    # its shadow memory under the randomisation some kernels use.
    norandom=()
    setarch "$(uname -m)" -R true 2>/dev/null && norandom=(setarch "$(uname -m)" -R)
    cd "$here" && ${norandom[@]+"${norandom[@]}"} ctest --preset tsan
)

step "Qt 5, fuzz targets (preset fuzz)"
"$here/scripts/fuzz.sh"
step "all passed"
