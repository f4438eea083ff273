// Keeping one note per time: the reader's ordering against the quadratic reference.
#include <benchmark/benchmark.h>

#include "ChartGenerator.h"
#include "ReferenceDedup.h"
#include "charts/NoteOrder.h"

namespace {

void BM_NoteOrder(benchmark::State& state) {
  const std::vector<game::Notes> side =
      game::bench::GenerateSide(static_cast<int>(state.range(0)), 7);
  game::NoteOrder order;
  std::vector<game::Notes> notes;
  std::vector<game::Notes> kept;
  for (auto _ : state) {
    // Every pass starts from the unsorted input again, whatever the last call did to notes. The
    // copy is timed, but after the first pass it reuses the capacity notes already has.
    notes = side;
    order.SortKeepingLastPerTime(notes, kept);
    benchmark::DoNotOptimize(kept.data());
  }
}

void BM_ReferenceProcedure(benchmark::State& state) {
  const std::vector<game::Notes> side =
      game::bench::GenerateSide(static_cast<int>(state.range(0)), 7);
  for (auto _ : state) {
    // This result is a new vector on each pass, while BM_NoteOrder hands the same kept back in.
    std::vector<game::Notes> kept = game::testing::ReferenceKeepLast(side);
    benchmark::DoNotOptimize(kept.data());
  }
}

}  // namespace

BENCHMARK(BM_NoteOrder)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceProcedure)->Arg(20000)->Unit(benchmark::kMillisecond);
