// The full chart read (parse to filled queues) beside a bare DOM parse of the same text; the
// read should stay within 1.5 times the parse.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>

#include "ChartGenerator.h"
#include "charts/ChartReader.h"
#include "core/Logger.h"

namespace {

void BM_BareParse(benchmark::State& state) {
  const std::string text = game::bench::GenerateChart(static_cast<int>(state.range(0)), 42);
  // simdjson reads past the end of its input and needs padding there. Making the padded copy
  // before the loop keeps its cost out of the timing.
  const simdjson::padded_string padded(text);
  // One parser serves all iterations, so the buffers it grew for the first parse are reused by the
  // later ones.
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (parser.parse(padded).get(root)) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_FullRead(benchmark::State& state) {
  const std::string text = game::bench::GenerateChart(static_cast<int>(state.range(0)), 42);
  engine::Logger log;
  // Echo and info messages are off so that log output does not weigh on the measured read.
  log.SetEcho(false);
  log.SetInfoEnabled(false);
  game::ChartReader reader;
  game::ChartSchedule schedule;
  for (auto _ : state) {
    // Read gets the plain string, not a padded one, so any preparation it does on the text counts
    // towards its time.
    if (!reader.Read("bench", text, schedule, log)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(schedule.dataSong.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  // Both queues are added up as the last read left them.
  state.counters["notes"] =
      static_cast<double>(schedule.dataSong.size() + schedule.dataSongOpponent.size());
}

// Both paths in turn on every iteration, so that a busy machine slows both alike; reports the
// read's time over the parse's as "ratio".
void BM_ReadOverParse(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const std::string text = game::bench::GenerateChart(static_cast<int>(state.range(0)), 42);
  const simdjson::padded_string padded(text);
  simdjson::dom::parser bare;
  engine::Logger log;
  log.SetEcho(false);
  log.SetInfoEnabled(false);
  game::ChartReader reader;
  game::ChartSchedule schedule;
  Clock::duration parse{};
  Clock::duration read{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    simdjson::dom::element root;
    if (bare.parse(padded).get(root)) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(root);
    // One clock reading both ends the parse and starts the read, so no time between the two goes
    // uncounted.
    const auto t1 = Clock::now();
    if (!reader.Read("bench", text, schedule, log)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(schedule.dataSong.size());
    const auto t2 = Clock::now();
    parse += t1 - t0;
    read += t2 - t1;
  }
  // The ratio is taken of the sums, not averaged over iterations: parses of 1 and 3 ms beside
  // reads of 2 and 3 ms give 5 / 4 = 1.25, where the mean of the single ratios would be 1.5.
  state.counters["ratio"] =
      std::chrono::duration<double>(read).count() / std::chrono::duration<double>(parse).count();
}

}  // namespace

BENCHMARK(BM_ReadOverParse)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareParse)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRead)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMicrosecond);
