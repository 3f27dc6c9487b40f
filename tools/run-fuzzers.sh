#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a few seconds.
# Usage: tools/run-fuzzers.sh [build-folder] [seconds-each]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-20}
CXX=clang++ cmake -S . -B "$build" -G Ninja -DNUMORA_FUZZ=ON -DNUMORA_TESTS=OFF -DNUMORA_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"
shopt -s nullglob
for fuzzer in "$build"/fuzz/*_fuzzer; do
  echo "== $(basename "$fuzzer") for ${seconds}s"
  corpus=$(mktemp -d)
  "$fuzzer" -max_total_time="$seconds" -print_final_stats=0 "$corpus" 2>&1 | tail -n 2
  rm -rf "$corpus"
done
