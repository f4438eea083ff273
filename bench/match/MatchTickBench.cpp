// One physics tick of a match: with 60 notes falling, while both sides spawn, and in full flow
// under auto-play (notes spawning, met at the buttons, played and taken back). Heap
// allocations are counted by replacing the global allocation functions in this file only.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "MatchHarness.h"
#include "match/GameplayArrowControll.h"
#include "match/ObjectPooler.h"
#include "physics2d/TriggerSystem.h"

namespace {
std::atomic<long long> gAllocations{0};
}

// The replacements below pair malloc with free on purpose; the compiler cannot see that every
// allocation of this program goes through them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

// 60 notes well above the buttons, falling so slowly that none reaches them however long the
// run (at 0.00001 the longest runs saw them arrive); the chart's own notes are due after 100
// hours of play, far beyond any run's ticks.
void BM_TickWith60Notes(benchmark::State& state) {
  matchbench::MatchHarness match;
  match.WriteChart(matchbench::DenseChart(4, 200, 0.0000001f, 360000000));
  if (!match.Start(false)) {
    state.SkipWithError("the chart did not set up");
    return;
  }
  for (int k = 0; k < 60; ++k) {
    engine::GameObject* note = match.stage.pooler->SpawnFromPool(
        "arrow", {600.0f + 12.0f * static_cast<float>(k % 60), 900.0f, 0.0f}, 0.0f);
    note->GetComponent<game::GameplayArrowControll>()->SetInitImage(k % 8, k % 5 ? 0.0f : 200.0f,
                                                                    k % 2 == 0, 150.0f, "1000");
  }
  // Past the lead-in, so the one-off start of the music is not counted.
  for (int t = 0; t < 150; ++t) match.Tick();
  // Counted around each tick only, so the benchmark library's own bookkeeping is left out.
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = gAllocations.load(std::memory_order_relaxed);
    match.Tick();
    allocations += gAllocations.load(std::memory_order_relaxed) - before;
  }
  state.counters["allocations_per_tick"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["colliders"] =
      static_cast<double>(engine::TriggerSystem::Of(match.engine).WorkingSetSize());
}
BENCHMARK(BM_TickWith60Notes);

// Ticks on which a note of each side spawns, before any reaches a button.
// Each iteration restarts the match and plays `leadIn` ticks untimed, then times `ticks` ticks
// and counts what they allocate; the counter is the allocations per timed tick. One round before
// the first lets buffers and pools grow to the match's size, so a short run (a busy machine
// makes few iterations) does not count that growth.
void TimeTicksAfterRestart(benchmark::State& state, matchbench::MatchHarness& match, bool autoPlay,
                           int leadIn, int ticks) {
  if (!match.Start(autoPlay)) {
    state.SkipWithError("the chart did not set up");
    return;
  }
  for (int t = 0; t < leadIn + ticks; ++t) match.Tick();
  long long allocations = 0;
  long long timed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!match.Start(autoPlay)) {
      state.SkipWithError("the chart did not set up");
      return;
    }
    for (int t = 0; t < leadIn; ++t) match.Tick();
    const long long before = gAllocations.load();
    state.ResumeTiming();
    for (int t = 0; t < ticks; ++t) match.Tick();
    state.PauseTiming();
    allocations += gAllocations.load() - before;
    timed += ticks;
    state.ResumeTiming();
  }
  state.counters["allocations_per_tick"] =
      static_cast<double>(allocations) / static_cast<double>(timed);
}

void BM_SpawningTick(benchmark::State& state) {
  matchbench::MatchHarness match;
  match.WriteChart(matchbench::DenseChart(2, 20, 1.0f));
  // 100 ticks of lead-in up to the first spawn.
  TimeTicksAfterRestart(state, match, false, 100, 40);
}
BENCHMARK(BM_SpawningTick);

// Ticks in the thick of an auto-played match, once a first run has warmed the pools: notes of
// both sides spawn, reach the buttons, are played (sequences and delayed calls start) and go
// back to the pool.
void BM_PlayingTick(benchmark::State& state) {
  matchbench::MatchHarness match;
  match.WriteChart(matchbench::DenseChart(8, 125, 2.2f));
  if (!match.Start(true)) {
    state.SkipWithError("the chart did not set up");
    return;
  }
  for (int t = 0; t < 12 * 50; ++t) match.Tick();
  // 150 ticks of lead-in and the first notes' fall.
  TimeTicksAfterRestart(state, match, true, 150, 200);
  state.counters["score"] = match.driver->Score();
}
BENCHMARK(BM_PlayingTick);

}  // namespace
