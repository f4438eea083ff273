// One frame of 500 running tweens: the interface keeps this many moving at most (popups, bars,
// decorations), so a frame of them has to stay far below a millisecond.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "tween/TweenSystem.h"

namespace {

void BM_TweenFrame(benchmark::State& state) {
  engine::Engine engine;
  auto& tweens = engine.AddSystem<engine::TweenSystem>(engine);
  const auto count = static_cast<int>(state.range(0));
  std::vector<float> numbers(static_cast<std::size_t>(count), 0.0f);
  for (int i = 0; i < count; ++i) {
    // Half transform tweens on objects, half free numbers; endless, so all keep running.
    if (i % 2 == 0) {
      auto& obj = engine.CreateObject("o");
      tweens.Move(obj, {10.0f, static_cast<float>(i), 0.0f}, 1.0f + 0.01f * i).SetLoops(-1);
    } else {
      float* n = &numbers[static_cast<std::size_t>(i)];
      tweens.To([n] { return *n; }, [n](float v) { *n = v; }, 1.0f, 0.5f)
          .SetLoops(-1, engine::LoopType::Yoyo);
    }
  }
  engine.Step(1.0f / 60.0f);
  for (auto _ : state) {
    engine.Step(1.0f / 60.0f);
  }
  benchmark::DoNotOptimize(numbers.data());
  state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(BM_TweenFrame)->Arg(500);

}  // namespace
