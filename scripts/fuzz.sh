#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers on) and
# fuzzes each for SECONDS, starting from the corpus kept in the repository:
#   charts   the chart reader              (corpus tests/charts/corpus)
#   records  the data-asset JSON readers   (corpus tests/records/corpus)
# Inputs that break a reader are written to build/fuzz/findings/<target>/; the run fails then.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (default 60, both targets)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(charts records)
./scripts/install-deps.sh
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DSINGBACK_FUZZ=ON -DSINGBACK_BUILD_BENCH=OFF
for target in "${targets[@]}"; do
  case "$target" in
    charts) binary=build/fuzz/tests/charts/fuzz_charts corpus=tests/charts/corpus ;;
    records) binary=build/fuzz/tests/records/fuzz_records corpus=tests/records/corpus ;;
    *) echo "fuzz.sh: unknown target \"$target\" (charts or records)" >&2; exit 2 ;;
  esac
  cmake --build build/fuzz --target "fuzz_$target"
  work=build/fuzz/corpus/$target findings=build/fuzz/findings/$target
  mkdir -p "$work" "$findings"
  cp -n "$corpus"/* "$work"/ 2>/dev/null || true
  echo "== fuzzing $target for ${seconds} s"
  "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings"/ "$work"
done
