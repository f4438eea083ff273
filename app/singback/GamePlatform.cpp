#include "GamePlatform.h"

#include <memory>

#include "GameEntry.h"
#include "assets/AssetDatabase.h"
#include "assets/ContentRoot.h"
#include "audio/AudioSystem.h"
#include "audio/NullAudioDevice.h"
#include "camera/CameraRegistry.h"
#include "core/Engine.h"
#include "prefs/DataFolder.h"
#include "prefs/PlayerPrefs.h"
#include "prefs/SqlitePreferenceStore.h"
#include "sdl_audio/SdlAudioDevice.h"
#include "sdl_video/AppState.h"
#include "ui/PointerInput.h"

namespace singback {

int GamePlatform::Run(const LaunchOptions& options) {
  engine::Engine engine;
  engine::Logger& log = engine.Log();
  if (options.seed) engine.Rng().Seed(*options.seed);

  std::optional<std::filesystem::path> contentFlag;
  if (!options.contentDir.empty()) contentFlag = options.contentDir;
  const std::optional<std::filesystem::path> contentRoot =
      engine::FindContentRoot(contentFlag, log);
  if (!contentRoot) return 1;  // the reason is logged

  const engine::DataFolder data = engine::DataFolder::Resolve(options.dataDir);
  if (!data.Ensure(log)) return 1;
  log.Info("Player data in " + data.Path().string() + " (from " + data.Source() + ")");

  // Input first, so that a frame's touches and keys are delivered before anything reads them.
  engine.AddSystem<engine::AppState>();
  engine.AddSystem<engine::PointerInput>(engine);
  engine.AddSystem<engine::CameraRegistry>();
  engine.AddSystem<engine::AssetDatabase>(log, *contentRoot);
  engine.AddSystem<engine::PlayerPrefs>(engine::SqlitePreferenceStore::Open(data.Path(), log));
  std::unique_ptr<engine::AudioDevice> device;
  if (options.headless) {
    device = std::make_unique<engine::NullAudioDevice>();
  } else {
    device = std::make_unique<engine::SdlAudioDevice>();
  }
  engine.AddSystem<engine::AudioSystem>(engine, std::move(device));

  RegisterGameScenes(engine, options);
  const int status = options.headless ? RunHeadless(engine, options, *contentRoot)
                                      : RunWindowed(engine, options, *contentRoot, data.Path());
  engine.DestroyAll();
  return status;
}

}  // namespace singback
