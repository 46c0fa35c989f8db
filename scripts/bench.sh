#!/usr/bin/env bash
# Runs every benchmark and writes the figures into docs/performance.md.
#
#   scripts/bench.sh [BUILD_DIR]
#
# Builds the project (scripts/setup.sh) in BUILD_DIR (build-bench/ by
# default), installs it under BUILD_DIR/prefix (the prefix the library was
# configured with, so that it finds the translation catalogues for the German
# figures), then, pinned to one CPU with
# taskset: the Google Benchmark set (several repetitions, medians), the
# command-line converter against GNU units (hyperfine), the heap a fresh
# registry holds (valgrind's massif), the instructions of the registry build
# (valgrind's callgrind), in English and with the German catalogue active,
# and the system calls of a currency conversion (strace). The table between the markers of docs/performance.md is
# replaced; the rest of the document is left as it is.
#
# Environment:
#   TALLIMO_BENCH_CPU          the CPU to pin to (default: the last one)
#   TALLIMO_BENCH_REPETITIONS  repetitions of each benchmark (default: 9)
#   TALLIMO_BENCH_SAVE         also write the run's summary (JSON) to this file
#   TALLIMO_BENCH_DOC          the document to write (default: docs/performance.md)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-"$here/build-bench"}
cpu=${TALLIMO_BENCH_CPU:-$(($(nproc) - 1))}
repetitions=${TALLIMO_BENCH_REPETITIONS:-9}
doc=${TALLIMO_BENCH_DOC:-"$here/docs/performance.md"}

for tool in taskset hyperfine units valgrind strace python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "bench: $tool is missing (scripts/test.sh installs it)" >&2
        exit 1
    fi
done

TALLIMO_EXTRA_PACKAGES="libbenchmark-dev libudunits2-dev" "$here/scripts/setup.sh" "$build" \
    -DTALLIMO_BUILD_BENCHMARKS=ON -DCMAKE_INSTALL_PREFIX="$build/prefix"
cmake --install "$build" >/dev/null
bench="$build/bench/tallimo-bench"
cli="$build/bin/tallimo"
[ -x "$bench" ] || { echo "bench: $bench was not built (is libbenchmark-dev installed?)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One language and locale for every figure; no downloads.
export LC_ALL=C.UTF-8 LANGUAGE= ORVEL5TALLIMO_NO_DOWNLOAD=1
pin=(taskset -c "$cpu")

echo "bench: Google Benchmark, $repetitions repetitions on CPU $cpu" >&2
# Repetitions of different benchmarks are interleaved, so that a busy moment
# of the machine does not fall on one benchmark alone.
"${pin[@]}" "$bench" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_enable_random_interleaving=true \
    --benchmark_out="$work/bench.json" --benchmark_out_format=json >&2

echo "bench: the command line against GNU units" >&2
"${pin[@]}" hyperfine -N --warmup 10 --runs 100 --export-json "$work/cli.json" \
    "$cli 10 km mi" "units -t '10 km' mi" >&2

echo "bench: heap held by a fresh registry (massif)" >&2
for child in hold hold-de none; do
    valgrind --tool=massif --massif-out-file="$work/$child.massif" "$bench" --child="$child" >/dev/null 2>&1
done

echo "bench: instructions of the registry build (callgrind)" >&2
for child in registry registry-de; do
    valgrind --tool=callgrind --callgrind-out-file="$work/$child.callgrind" \
        --toggle-collect='Tallimo::Converter::Converter()' "$bench" --child=$child >/dev/null 2>"$work/$child.log"
done

echo "bench: system calls of currency conversions with a fresh cache file (strace)" >&2
for count in 0 1000; do
    strace -f -c -o "$work/currency-$count.strace" "$bench" --child=currency:"$count" >/dev/null
done

python3 "$here/scripts/bench_report.py" --work "$work" --doc "$doc" --cpu "$cpu" \
    --repetitions "$repetitions" --compiler "$(c++ --version | head -n 1)" \
    --baseline "$here/docs/performance-baseline.json" ${TALLIMO_BENCH_SAVE:+--save "$TALLIMO_BENCH_SAVE"}
echo "bench: wrote $doc" >&2
