#!/usr/bin/env bash
# Installs what the tests, sanitizers, fuzzers and benchmarks need (when
# missing; see scripts/setup.sh), then builds and runs every test:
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
# API reference test), hyperfine and strace (scripts/bench.sh), and Qt 6.
export TALLIMO_EXTRA_PACKAGES="clang libclang-rt-14-dev valgrind libbenchmark-dev libudunits2-dev units
    unicode-cldr-core gettext python3 openssl pkg-config doxygen hyperfine strace qt6-base-dev
    ${TALLIMO_EXTRA_PACKAGES:-}"
everything=(-DTALLIMO_BUILD_TESTS=ON -DTALLIMO_BUILD_BENCHMARKS=ON -DTALLIMO_BUILD_TOOLS=ON)

step() { echo "test: $* ($((SECONDS - start)) s)"; }

step "Qt 5, plain"
"$here/scripts/setup.sh" "$here/build" -DTALLIMO_QT_MAJOR=5 "${everything[@]}"
(cd "$here/build" && ctest --output-on-failure -j "$jobs")
# The benchmarks are never tests, and their times are not judged here: each
# runs once for a few iterations, so that none of them can rot.
"$here/build/bench/tallimo-bench" --benchmark_min_time=0.001 >/dev/null

step "Qt 6, plain"
"$here/scripts/setup.sh" "$here/build-qt6" -DTALLIMO_QT_MAJOR=6 "${everything[@]}" \
    -DTALLIMO_SIDE_BY_SIDE_BUILD="$here/build"
(cd "$here/build-qt6" && ctest --output-on-failure -j "$jobs")
"$here/build-qt6/bench/tallimo-bench" --benchmark_min_time=0.001 >/dev/null

step "Qt 5, AddressSanitizer and UndefinedBehaviorSanitizer"
"$here/scripts/setup.sh" "$here/build-asan" -DTALLIMO_QT_MAJOR=5 "${everything[@]}" \
    -DTALLIMO_SANITIZE=address,undefined
(
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    # The install test links an outside program against the library, which an
    # instrumented library cannot serve; it runs in the plain builds above.
    cd "$here/build-asan" && ctest --output-on-failure -j "$jobs" -E '^test_install$'
)

step "Qt 5, ThreadSanitizer"
# Only what runs threads: the library's objects and two tests.
tsan_tests=(test_threads test_currency_table)
TALLIMO_BUILD_TARGETS="${tsan_tests[*]}" "$here/scripts/setup.sh" "$here/build-tsan" \
    -DTALLIMO_QT_MAJOR=5 -DTALLIMO_BUILD_TESTS=ON -DTALLIMO_SANITIZE=thread -DTALLIMO_BUILD_TOOLS=OFF
(
    export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$here/tests/tsan.supp"
    pattern="^($(IFS='|'; echo "${tsan_tests[*]}"))\$"
    # Without address-space randomisation: this ThreadSanitizer cannot map
    # its shadow memory under the randomisation some kernels use.
    norandom=()
    setarch "$(uname -m)" -R true 2>/dev/null && norandom=(setarch "$(uname -m)" -R)
    cd "$here/build-tsan" && ${norandom[@]+"${norandom[@]}"} ctest --output-on-failure -R "$pattern"
)

step "Qt 5, fuzz targets"
"$here/scripts/fuzz.sh"
step "all passed"
