#!/usr/bin/env bash
# Builds and runs every test:
#   build/       the whole suite, plain, with the command-line converter
#                under valgrind's memcheck;
#   build-asan/  the whole suite again under AddressSanitizer (with
#                LeakSanitizer) and UndefinedBehaviorSanitizer;
#   build-tsan/  the library and its threaded tests under ThreadSanitizer;
#   build-fuzz/  the fuzz targets, each run for a bounded time (scripts/fuzz.sh).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)

"$here/scripts/setup.sh" "$here/build"
(cd "$here/build" && ctest --output-on-failure -j "$jobs")
# The benchmarks are never tests, and their times are not judged here: each
# runs once for a few iterations, so that none of them can rot.
"$here/build/bench/tallimo-bench" --benchmark_min_time=0.001

"$here/scripts/setup.sh" "$here/build-asan" -DTALLIMO_SANITIZE=address,undefined
(
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    # The install test links an outside program against the library, which an
    # instrumented library cannot serve; it runs in the plain build above.
    cd "$here/build-asan" && ctest --output-on-failure -j "$jobs" -E '^test_install$'
)

# Only what runs threads: the library's objects and two tests.
tsan_tests=(test_threads test_currency_table)
TALLIMO_BUILD_TARGETS="${tsan_tests[*]}" "$here/scripts/setup.sh" "$here/build-tsan" \
    -DTALLIMO_SANITIZE=thread -DTALLIMO_BUILD_TOOLS=OFF
(
    export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$here/tests/tsan.supp"
    pattern="^($(IFS='|'; echo "${tsan_tests[*]}"))\$"
    # Without address-space randomisation: this ThreadSanitizer cannot map
    # its shadow memory under the randomisation some kernels use.
    norandom=()
    setarch "$(uname -m)" -R true 2>/dev/null && norandom=(setarch "$(uname -m)" -R)
    cd "$here/build-tsan" && ${norandom[@]+"${norandom[@]}"} ctest --output-on-failure -R "$pattern"
)

"$here/scripts/fuzz.sh"
