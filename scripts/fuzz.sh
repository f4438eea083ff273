#!/usr/bin/env bash
# Builds the chart reader's libFuzzer target with clang (address and undefined-behaviour
# sanitizers on) and fuzzes it for SECONDS, starting from the corpus kept in the repository.
# Inputs that break it are written to build/fuzz/findings/.
# Usage: scripts/fuzz.sh [SECONDS]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
./scripts/install-deps.sh
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DSINGBACK_FUZZ=ON -DSINGBACK_BUILD_BENCH=OFF
cmake --build build/fuzz --target fuzz_charts
mkdir -p build/fuzz/corpus build/fuzz/findings
cp -n tests/charts/corpus/* build/fuzz/corpus/ 2>/dev/null || true
build/fuzz/tests/charts/fuzz_charts -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix=build/fuzz/findings/ build/fuzz/corpus
