// The headless half of GamePlatform: fixed frames as fast as they run, pictures from SDL's
// software renderer, no display needed.
#include <cstdio>
#include <memory>
#include <optional>

#include "GamePlatform.h"
#include "MatchReport.h"
#include "RunSchedule.h"
#include "core/Engine.h"
#include "sdl_video/AppState.h"
#include "sdl_video/OffscreenCanvas.h"
#include "sdl_video/Screenshot.h"
#include "sdl_video/SdlRenderer.h"

namespace singback {

int GamePlatform::RunHeadless(engine::Engine& engine, const LaunchOptions& options,
                              const std::filesystem::path& contentRoot) {
  constexpr float kFrame = 1.0f / 60.0f;
  engine::AppState& app = *engine.GetSystem<engine::AppState>();
  RunSchedule schedule(options);
  std::unique_ptr<engine::OffscreenCanvas> canvas;
  std::unique_ptr<engine::SdlRenderer> drawer;
  bool screenshotFailed = false;
  // A song asked for headless is the runner: the match is played to its end and its result is
  // the one line on standard output.
  std::optional<MatchReport> report;
  if (!options.songId.empty()) report.emplace(options);
  MatchReport::Status outcome = MatchReport::Status::Running;
  while (!app.QuitRequested()) {
    engine.Step(kFrame);
    const double now = engine.GetTime().realtimeExact;
    if (report) outcome = report->Check(now);
    if (schedule.TakeScreenshotDue(now)) {
      if (canvas == nullptr) canvas = engine::OffscreenCanvas::Create(engine.Log());
      if (canvas != nullptr && drawer == nullptr) {
        drawer =
            std::make_unique<engine::SdlRenderer>(canvas->Renderer(), engine.Log(), contentRoot);
      }
      if (drawer != nullptr) {
        drawer->DrawScene(engine);
        screenshotFailed =
            !engine::Screenshot::Save(canvas->Renderer(), options.screenshotPath, engine.Log());
        if (!screenshotFailed) engine.Log().Info("Screenshot saved: " + options.screenshotPath);
      } else {
        screenshotFailed = true;
      }
    }
    if (schedule.QuitDue(now) || outcome != MatchReport::Status::Running) break;
  }
  // Textures belong to the renderer: drop them first.
  drawer.reset();
  canvas.reset();
  if (outcome == MatchReport::Status::Failed) {
    std::fprintf(stderr, "singback: %s\n", report->Failure().c_str());
    return 1;
  }
  if (outcome == MatchReport::Status::Over) std::printf("%s\n", report->Json().c_str());
  if (screenshotFailed) return 1;
  return app.QuitRequested() ? app.ExitCode() : 0;
}

}  // namespace singback
