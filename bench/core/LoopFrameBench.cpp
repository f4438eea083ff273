// One loop frame with 1,000 objects (each with an updating component) and 64 running sequences.
#include <benchmark/benchmark.h>

#include "core/Engine.h"
#include "core/GameObject.h"

namespace {
class Mover : public engine::Component {
 protected:
  // Moves by a fixed amount per physics tick, while Update scales by deltaTime.
  void FixedUpdate() override { GetGameObject().localPosition.y -= 0.1f; }
  void Update() override { GetGameObject().localRotation += GetTime().deltaTime; }
};

class Pulse : public engine::Component {
 protected:
  void Start() override { StartSequence(Run(GetGameObject())); }

 private:
  // Never finishes by itself, so each Pulse keeps one sequence running. It holds a reference to
  // obj, which must outlive it.
  static engine::Sequence Run(engine::GameObject& obj) {
    for (;;) {
      // At 60 frames a second 0.05 s is about three frames; the NextFrame below adds the other
      // kind of wait to the load.
      co_await engine::WaitSeconds{0.05f};
      obj.localScale.x = obj.localScale.x > 1.0f ? 1.0f : 1.1f;
      co_await engine::NextFrame{};
    }
  }
};

void BM_LoopFrame(benchmark::State& state) {
  engine::Engine engine;
  engine::GameObject& root = engine.CreateObject("root");
  for (int i = 0; i < 1000; ++i) {
    engine::GameObject& o = root.CreateChild("o");
    o.AddComponent<Mover>();
    if (i < 64) o.AddComponent<Pulse>();
  }
  // One untimed step first, to keep first-frame work out of the measurement.
  engine.Step(1.0f / 60.0f);
  for (auto _ : state) {
    engine.Step(1.0f / 60.0f);
  }
  state.counters["sequences"] = static_cast<double>(engine.Sequences().RunningCount());
}
BENCHMARK(BM_LoopFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
