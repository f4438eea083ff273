// The headless half of GamePlatform: fixed frames as fast as they run, pictures from SDL's
// software renderer, no display needed.
#include <memory>

#include "GamePlatform.h"
#include "HeadlessPictures.h"
#include "RunSchedule.h"
#include "RunSession.h"
#include "core/Engine.h"
#include "script/QueuedScriptInput.h"
#include "sdl_video/AppState.h"
#include "ui/PointerInput.h"

namespace singback {

int GamePlatform::RunHeadless(engine::Engine& engine, const LaunchOptions& options,
                              const std::filesystem::path& contentRoot) {
  constexpr float kFrame = 1.0f / 60.0f;
  engine::AppState& app = *engine.GetSystem<engine::AppState>();
  // With no window, a script's inputs go straight into the engine's input queue.
  std::unique_ptr<RunSession> session = RunSession::Open(
      engine, options,
      std::make_unique<game::QueuedScriptInput>(*engine.GetSystem<engine::PointerInput>()));
  if (session == nullptr) return 2;
  RunSchedule schedule(options);
  HeadlessPictures pictures(engine, contentRoot);
  bool picturesFailed = false;
  while (!app.QuitRequested()) {
    const RunSession::Asks asks = session->BeforeFrame(engine.GetTime().realtimeExact);
    engine.Step(kFrame);
    const double now = engine.GetTime().realtimeExact;
    const bool over = session->AfterFrame(now);
    for (const std::string& file : asks.screenshots) picturesFailed |= !pictures.Save(file);
    if (schedule.TakeScreenshotDue(now)) picturesFailed |= !pictures.Save(options.screenshotPath);
    if (asks.stop || schedule.QuitDue(now) || over) break;
  }
  return session->Finish(picturesFailed);
}

}  // namespace singback
