// The interface's per-frame costs on a screen of many widgets: building the draw list, and a tap
// routed through the hit test (the match screen takes several taps a second).
#include <benchmark/benchmark.h>

#include <string>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/DrawList.h"
#include "ui/DrawListBuilder.h"
#include "ui/Image.h"
#include "ui/PointerInput.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

// `panels` panels of ten widgets each (an image and a text per button), one canvas.
void BuildScreen(engine::Engine& engine, int panels) {
  engine::GameObject& root = engine.CreateObject("Canvas");
  root.AddComponent<engine::Canvas>();
  for (int p = 0; p < panels; ++p) {
    engine::GameObject& panel = root.CreateChild("Panel" + std::to_string(p));
    panel.AddComponent<engine::RectTransform>().size = {1920, 1080};
    panel.AddComponent<engine::Image>().raycastTarget = false;
    for (int b = 0; b < 5; ++b) {
      engine::GameObject& button = panel.CreateChild("Button");
      button.localPosition = {200.0f + 300.0f * b, 100.0f + 10.0f * p, 0};
      button.AddComponent<engine::RectTransform>().size = {200, 80};
      button.AddComponent<engine::Image>();
      button.AddComponent<engine::Button>();
      engine::GameObject& label = button.CreateChild("Label");
      label.AddComponent<engine::RectTransform>().size = {200, 80};
      label.AddComponent<engine::Text>().text = "Play";
    }
  }
}

void BM_BuildDrawList(benchmark::State& state) {
  engine::Engine engine;
  BuildScreen(engine, static_cast<int>(state.range(0)));
  engine::DrawList list;
  for (auto _ : state) {
    engine::DrawListBuilder::Build(engine, list);
    benchmark::DoNotOptimize(list.Size());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(list.Size()));
}
BENCHMARK(BM_BuildDrawList)->Arg(10)->Arg(100);

void BM_TapThroughHitTest(benchmark::State& state) {
  engine::Engine engine;
  engine.Log().SetEcho(false);
  auto& input = engine.AddSystem<engine::PointerInput>(engine);
  BuildScreen(engine, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    input.QueuePointerDown(0, {500, 120});
    input.QueuePointerUp(0, {500, 120});
    engine.Step(1.0f / 60.0f);
  }
}
BENCHMARK(BM_TapThroughHitTest)->Arg(10)->Arg(100);

}  // namespace
