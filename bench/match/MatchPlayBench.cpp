// A whole three-minute hard chart played headless with auto-play.
#include <benchmark/benchmark.h>

#include "MatchHarness.h"

namespace {

void BM_WholeHardChartAutoPlay(benchmark::State& state) {
  matchbench::MatchHarness match;
  match.WriteChart(matchbench::DenseChart(180, 125, 2.2f));
  int score = 0;
  for (auto _ : state) {
    if (!match.Start(true)) {
      state.SkipWithError("the chart did not set up");
      return;
    }
    // Three minutes of song, the two-second lead-in and the last notes' fall.
    for (int t = 0; t < (180 + 4) * 50; ++t) match.Tick();
    score = match.driver->Score();
    benchmark::DoNotOptimize(score);
  }
  state.counters["simulated_s_per_s"] = benchmark::Counter(
      184.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["misses"] = match.driver->Misses();
  state.counters["score"] = score;
}
BENCHMARK(BM_WholeHardChartAutoPlay)->Unit(benchmark::kMillisecond);

}  // namespace
