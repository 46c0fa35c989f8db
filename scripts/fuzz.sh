#!/usr/bin/env bash
# Builds the fuzz targets in build-fuzz/ (the preset fuzz) with clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer (only the library's objects
# and the targets), then runs each target for a bounded time, starting from
# its seed corpus in tests/fuzz/corpus/<target>/. Fails on any crash,
# sanitizer report, leak, time-out or failed check; the input that caused it
# is left in build-fuzz/artifacts/.
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET]     (default 45)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-45}
build="$here/build-fuzz"
targets=(fuzz_conversion fuzz_expression fuzz_rates fuzz_rate_entries fuzz_text)

# The preset fuzz of CMakePresets.json: clang, TALLIMO_FUZZ, the targets only.
TALLIMO_EXTRA_PACKAGES="clang libclang-rt-14-dev ${TALLIMO_EXTRA_PACKAGES:-}" "$here/scripts/setup.sh" --preset fuzz

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The targets keep their cache files under here, not in the system's /tmp.
export TMPDIR="$build/tmp"
mkdir -p "$TMPDIR" "$build/artifacts"

for target in "${targets[@]}"; do
    corpus="$build/corpus/$target" # what this and earlier runs found
    seeds="$here/tests/fuzz/corpus/$target"
    log="$build/$target.log"
    mkdir -p "$corpus"
    dict=()
    [ -f "$here/tests/fuzz/$target.dict" ] && dict=(-dict="$here/tests/fuzz/$target.dict")
    echo "fuzz: $target for ${seconds}s"
    if ! "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" ${dict[@]+"${dict[@]}"} \
        "$corpus" "$seeds" >"$log" 2>&1; then
        tail -n 80 "$log"
        echo "fuzz: $target FAILED (log: $log; input: $build/artifacts/)" >&2
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz: $target clean: $runs executions; corpus $(ls "$corpus" | wc -l) + $(ls "$seeds" | wc -l) seeds"
done
echo "fuzz: ${#targets[@]} passed, 0 failed"
