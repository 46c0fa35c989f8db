#!/usr/bin/env bash
# Builds and runs every test: once in build/, and once more in build-asan/
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)

"$here/scripts/setup.sh" "$here/build"
(cd "$here/build" && ctest --output-on-failure -j "$jobs")
# The benchmarks are never tests, and their times are not judged here: each
# runs once for a few iterations, so that none of them can rot.
"$here/build/bench/tallimo-bench" --benchmark_min_time=0.001

"$here/scripts/setup.sh" "$here/build-asan" -DTALLIMO_SANITIZE=address,undefined
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The install test links an outside program against the library, which an
# instrumented library cannot serve; it runs in the plain build above.
(cd "$here/build-asan" && ctest --output-on-failure -j "$jobs" -E '^test_install$')
