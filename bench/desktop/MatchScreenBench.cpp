// CPU time of one frame of the real match screen at 1920x1080 with the software renderer: the
// whole main scene headless, a hard song under auto-play in its note phase, then per frame the
// loop step, the draw list and the drawing. Every frame is timed on its own: the counters p50_ms
// and p99_ms are per-frame percentiles over ten seconds of play.
#include <benchmark/benchmark.h>

#include "audio/AudioDevice.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "frames/FrameTimes.h"
#include "match/UIGameplayControll.h"
#include "prefs/PreferenceStore.h"
#include "scenes/GameSystems.h"
#include "scenes/SampleSceneBuilder.h"
#include "sdl_video/OffscreenCanvas.h"
#include "sdl_video/SdlRenderer.h"
#include "sdl_video/SkeletonRenderer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_MatchScreenFrameSoftware1080p(benchmark::State& state) {
  engine::Engine engine;
  engine.Log().SetEcho(false);
  engine.Rng().Seed(3);
  game::GameSystems::SetUp(engine, {SINGBACK_CONTENT_DIR, nullptr, nullptr, {}});
  game::SampleSceneSettings settings;
  settings.isAutoPlay = true;
  settings.startMatch = game::StartMatch{"GlassCanyon", 2, game::GameMode::Normal};
  settings.drawCharacter = [](engine::GameObject& c) {
    c.AddComponent<engine::SkeletonRenderer>();
  };
  game::SampleScene scene;
  engine.RegisterScene("SampleScene", [&scene, settings](engine::Engine& e) {
    scene = game::SampleSceneBuilder::Build(e, settings);
  });
  engine.LoadScene("SampleScene");
  engine.Step(kFrame);
  // Into the note phase: the match clock runs and the chart's dense part is on screen.
  for (int frame = 0; frame < 60 * 60 && !(scene.driver && scene.driver->isPlayGame); ++frame) {
    engine.Step(kFrame);
  }
  if (scene.driver == nullptr || !scene.driver->isPlayGame) {
    state.SkipWithError("the match did not start");
    return;
  }
  engine.StepSeconds(20.0f);

  auto canvas = engine::OffscreenCanvas::Create(engine.Log());
  if (canvas == nullptr) {
    state.SkipWithError("no software renderer");
    return;
  }
  engine::SdlRenderer renderer(canvas->Renderer(), engine.Log(), SINGBACK_CONTENT_DIR);
  bench::FrameTimes times;
  for (auto _ : state) {
    times.Start();
    engine.Step(kFrame);
    renderer.DrawScene(engine);
    benchmark::ClobberMemory();
    times.Stop();
  }
  times.Report(state);
}
BENCHMARK(BM_MatchScreenFrameSoftware1080p)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
