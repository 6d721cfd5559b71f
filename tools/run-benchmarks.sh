#!/usr/bin/env bash
# Builds the native benchmarks optimised and without sanitizers, in a build
# folder of their own, and runs them. Extra arguments go to the benchmark
# program (e.g. --benchmark_filter=PairStep).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_ROOT:-$root/build}/bench

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSANITIZE=OFF -DBUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target automation_benchmarks
"$build/tests/benchmarks/automation_benchmarks" "$@"
