// The windowed half of GamePlatform: the real SDL loop, paced by vsync and the game's target
// frame rate. The first frame is shown before the slow parts of a start (the sound device, the
// store's backup copy, the game controllers), which follow right after it, before the second.
#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "DesktopWindowMode.h"
#include "GamePlatform.h"
#include "RunSchedule.h"
#include "RunSession.h"
#include "SdlScriptInput.h"
#include "audio/AudioSystem.h"
#include "core/Engine.h"
#include "match/UIGameplayControll.h"
#include "prefs/PlayerPrefs.h"
#include "prefs/SqlitePreferenceStore.h"
#include "sdl_video/AppState.h"
#include "sdl_video/FramePacer.h"
#include "sdl_video/SdlWindow.h"

namespace singback {

namespace {
// A frame longer than this (a stall, a debugger stop, a dragged window) counts as this long, so
// the match does not jump ahead by many physics ticks at once.
constexpr float kLongestFrame = 1.0f / 3.0f;

std::int64_t NowMicros() {
  return static_cast<std::int64_t>(SDL_GetPerformanceCounter() * 1'000'000.0 /
                                   static_cast<double>(SDL_GetPerformanceFrequency()));
}

// What the first frame did not wait for. Nothing has played yet: the first sounds and the
// match clock start with the device open, as they would have without the wait.
void FinishStarting(engine::Engine& engine) {
  if (auto* audio = engine.GetSystem<engine::AudioSystem>()) audio->StartDevice();
  if (auto* prefs = engine.GetSystem<engine::PlayerPrefs>()) {
    if (auto* store = dynamic_cast<engine::SqlitePreferenceStore*>(&prefs->Store()))
      store->BackUp();
  }
}
}  // namespace

int GamePlatform::RunWindowed(engine::Engine& engine, const LaunchOptions& options,
                              const std::filesystem::path& contentRoot,
                              const std::filesystem::path& dataFolder,
                              DesktopWindowMode& windowMode) {
  engine::WindowSettings settings;
  settings.fullscreen = options.fullscreen;
  settings.contentRoot = contentRoot;
  settings.screenshotFolder = dataFolder / "screenshots";
  std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Open(engine, settings);
  if (window == nullptr) {
    engine.Log().Error("No window could be opened; --headless runs the game without one");
    return 1;
  }
  windowMode.Attach(window.get());
  engine::AppState& app = *engine.GetSystem<engine::AppState>();
  // A script's inputs are pushed as SDL events and travel a player's path.
  std::unique_ptr<RunSession> session =
      RunSession::Open(engine, options, std::make_unique<SdlScriptInput>(*window));
  if (session == nullptr) return 2;
  RunSchedule schedule(options);
  engine::FramePacer pacer;
  bool picturesFailed = false;
  bool started = false;
  std::int64_t last = NowMicros();
  while (!app.QuitRequested()) {
    const std::int64_t wait = pacer.WaitMicros(NowMicros(), engine.GetTime().targetFrameRate);
    if (wait >= 1000) SDL_Delay(static_cast<Uint32>(wait / 1000));
    const std::int64_t now = NowMicros();
    pacer.FrameStarted(now);
    const float dt = std::min(static_cast<float>(now - last) / 1e6f, kLongestFrame);
    last = now;

    const RunSession::Asks asks = session->BeforeFrame(engine.GetTime().realtimeExact);
    window->PumpEvents();
    if (app.QuitRequested()) break;
    engine.Step(dt);
    const double clock = engine.GetTime().realtimeExact;
    const bool over = session->AfterFrame(clock);
    for (const std::string& file : asks.screenshots) {
      const bool saved = window->SaveScreenshot(file);
      if (saved) engine.Log().Info("Screenshot saved: " + file);
      picturesFailed |= !saved;
    }
    if (schedule.TakeScreenshotDue(clock)) {
      const bool saved = window->SaveScreenshot(options.screenshotPath);
      if (saved) engine.Log().Info("Screenshot saved: " + options.screenshotPath);
      picturesFailed |= !saved;
      // Where the picture's notes are: the match clock follows the sound card, not this loop.
      if (const game::UIGameplayControll* match = game::UIGameplayControll::Ins) {
        engine.Log().Info("Match clock at the screenshot: " + std::to_string(match->Timer()));
      }
    }
    window->RenderFrame();
    if (!started) {
      started = true;
      FinishStarting(engine);
    }
    if (asks.stop || schedule.QuitDue(clock) || over) break;
  }
  const int status = session->Finish(picturesFailed);
  session.reset();  // its script input pushes into the window's queue
  windowMode.Attach(nullptr);
  window.reset();
  return status;
}

}  // namespace singback
