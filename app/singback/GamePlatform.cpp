#include "GamePlatform.h"

#include <SDL.h>

#include <memory>

#include "DesktopHooks.h"
#include "DesktopWindowMode.h"
#include "assets/ContentRoot.h"
#include "audio/GamepadRumble.h"
#include "audio/NullAudioDevice.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "libraries/SdlRuntime.h"
#include "prefs/DataFolder.h"
#include "prefs/SqlitePreferenceStore.h"
#include "scenes/GameScenes.h"
#include "scenes/GameSystems.h"
#include "sdl_audio/SdlAudioDevice.h"
#include "sdl_video/AppState.h"
#include "sdl_video/SkeletonRenderer.h"
#include "services/RecordingAppStore.h"
#include "services/RecordingWindowMode.h"
#include "services/StaticClass.h"
#include "services/XdgAppStore.h"

namespace singback {

GameOptions GamePlatform::ToGameOptions(const LaunchOptions& options) {
  GameOptions game;
  game.song = options.songId;
  game.difficulty = options.difficulty.value_or(1);
  game.mode = game::GameMode::Normal;
  if (options.mode == GameModeChoice::Mix) game.mode = game::GameMode::MixChar;
  if (options.mode == GameModeChoice::PvP) game.mode = game::GameMode::PvP;
  game.autoplay = options.autoplay;
  game.hitRate = static_cast<float>(options.hitRate);
  game.chart = options.chartFile;
  game.headless = options.headless;
  game.windowModeChosen = options.fullscreen || options.windowed;
  return game;
}

int GamePlatform::Run(const LaunchOptions& options) {
  engine::Engine engine;
  engine::Logger& log = engine.Log();
  if (options.seed) engine.Rng().Seed(*options.seed);

  std::optional<std::filesystem::path> contentFlag;
  if (!options.contentDir.empty()) contentFlag = options.contentDir;
  const std::optional<std::filesystem::path> contentRoot =
      engine::FindContentRoot(contentFlag, log);
  if (!contentRoot) return 1;  // the reason is logged

  // A window needs SDL from the start; headless, only a screenshot opens it (OffscreenCanvas).
  if (!options.headless && !engine::SdlRuntime::Load(log)) return 1;

  const engine::DataFolder data = engine::DataFolder::Resolve(options.dataDir);
  if (!data.Ensure(log)) return 1;
  log.Info("Player data in " + data.Path().string() + " (from " + data.Source() + ")");

  // The window's state first, then the game's systems, input ahead of everything that reads it.
  engine.AddSystem<engine::AppState>();
  game::GameSystemsConfig systems;
  systems.contentRoot = *contentRoot;
  // The store is checked before the game reads it; a window takes its backup copy after the
  // first frame, as it opens the sound device then (WindowLoop).
  engine::SqlitePreferenceStore::Options storeOptions;
  storeOptions.backup = options.headless;
  auto prefs = engine::SqlitePreferenceStore::Open(data.Path(), log, storeOptions);
  const std::string storeNotice = prefs->NotKeptReason();
  systems.store = std::move(prefs);
  if (options.headless) {
    systems.audioDevice = std::make_unique<engine::NullAudioDevice>();
  } else {
    systems.audioDevice = std::make_unique<engine::SdlAudioDevice>();
    systems.startAudioDevice = false;
  }
  systems.dataFolder = data.Path();
  game::GameSystems::SetUp(engine, std::move(systems));

  GameOptions game = ToGameOptions(options);
  game.storeNotice = storeNotice;
  // Headless there is no controller to rumble; the vibration stays a log line.
  std::unique_ptr<game::GamepadRumble> rumble;
  if (!options.headless) {
    rumble = std::make_unique<game::GamepadRumble>(log);
    game.vibrate = [pad = rumble.get()] { pad->Pulse(); };
  }
  // Also headless: screenshots draw the characters.
  game.drawCharacter = [](engine::GameObject& character) {
    character.AddComponent<engine::SkeletonRenderer>();
  };
  game.onNoSong = [&engine] {
    engine.Log().Error("The song asked for is not in this catalog; the game ends");
    engine.GetSystem<engine::AppState>()->RequestQuit(1);
  };
  game.displayRefreshRate = [] {
    SDL_DisplayMode mode{};
    if (!engine::SdlRuntime::Loaded() || SDL_WasInit(SDL_INIT_VIDEO) == 0 ||
        SDL_GetCurrentDisplayMode(0, &mode) != 0) {
      return 0;
    }
    return mode.refresh_rate;
  };
  // Headless runs open no browser: their store only notes (and logs) the page it was asked for.
  std::unique_ptr<engine::AppStore> store;
  if (options.headless) {
    store = std::make_unique<engine::RecordingAppStore>(log, game::StaticClass::kStorePage);
  } else {
    store = std::make_unique<engine::XdgAppStore>(log, game::StaticClass::kStorePage);
  }
  game.appStore = store.get();
  // The window comes later, from the window loop; headless there is none to switch.
  DesktopWindowMode windowMode;
  engine::RecordingWindowMode noWindow(log);
  game.windowMode = options.headless ? static_cast<engine::WindowMode*>(&noWindow) : &windowMode;
  DesktopHooks hooks(engine);
  if (!RegisterGameScenes(engine, game)) {
    log.Error("The game cannot start with these options");
    return 1;
  }
  const int status = options.headless
                         ? RunHeadless(engine, options, *contentRoot)
                         : RunWindowed(engine, options, *contentRoot, data.Path(), windowMode);
  engine.DestroyAll();
  return status;
}

}  // namespace singback
