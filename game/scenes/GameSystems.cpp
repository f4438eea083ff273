/*
 * Fills the engine with the systems the scenes use, choosing stand-by implementations where the
 * config brings none. The sequence of calls is the contract: it sets the order in which the loop
 * runs the systems, and later steps read from earlier ones, as the ad settings do from the remote
 * values. A repeated call adds no second copy of a system.
 */
#include "scenes/GameSystems.h"

#include <algorithm>
#include <string>
#include <utility>
#include <variant>

#include "assets/AssetDatabase.h"
#include "audio/AudioSystem.h"
#include "audio/NullAudioDevice.h"
#include "camera/CameraRegistry.h"
#include "core/Engine.h"
#include "customsongs/CustomSongReader.h"
#include "physics2d/TriggerSystem.h"
#include "prefs/MemoryPreferenceStore.h"
#include "prefs/PlayerPrefs.h"
#include "services/AnalyticsService.h"
#include "services/HouseAdNetwork.h"
#include "services/HouseDisplayAds.h"
#include "services/RemoteConfigService.h"
#include "tween/TweenSystem.h"
#include "ui/PointerInput.h"

namespace game {

namespace {
// Arguments are evaluated even when the system is already there and nothing is added. The store
// and the audio device are therefore checked by hand below, so that a default is created only when
// it will be used.
template <class T, class... Args>
void AddOnce(engine::Engine& engine, Args&&... args) {
  if (engine.GetSystem<T>() == nullptr) engine.AddSystem<T>(std::forward<Args>(args)...);
}
}  // namespace

// The config is taken by value because its store and device are moved into the systems. If the
// matching system already exists, the one passed in is destroyed on return.
void GameSystems::SetUp(engine::Engine& engine, GameSystemsConfig config) {
  engine::Logger& log = engine.Log();
  const engine::Time& time = engine.GetTime();
  AddOnce<engine::PointerInput>(engine, engine);
  AddOnce<engine::AssetDatabase>(engine, log, config.contentRoot);
  // The player's own songs live in the data folder and load like shipped content.
  if (!config.dataFolder.empty()) {
    // Runs on every call with a data folder, even when the asset database was added earlier.
    engine.GetSystem<engine::AssetDatabase>()->Mount(CustomSongReader::kAssetFolder,
                                                     config.dataFolder / "songs");
  }
  if (engine.GetSystem<engine::PlayerPrefs>() == nullptr) {
    if (!config.store) config.store = std::make_unique<engine::MemoryPreferenceStore>(log);
    engine.AddSystem<engine::PlayerPrefs>(std::move(config.store));
  }
  if (engine.GetSystem<engine::AudioSystem>() == nullptr) {
    if (!config.audioDevice) config.audioDevice = std::make_unique<engine::NullAudioDevice>();
    engine.AddSystem<engine::AudioSystem>(engine, std::move(config.audioDevice),
                                          config.startAudioDevice);
  }
  engine::TriggerSystem::Of(engine);
  engine::TweenSystem::Of(engine);
  AddOnce<engine::CameraRegistry>(engine);
  const bool hasFolder = !config.dataFolder.empty();
  AddOnce<engine::AnalyticsService>(
      engine, log, time,
      hasFolder ? config.dataFolder / "analytics.jsonl" : std::filesystem::path{});
  engine::RemoteConfigSettings remote;
  if (hasFolder) remote.file = config.dataFolder / "remote_config.json";
  AddOnce<engine::RemoteConfigService>(engine, log, time, remote);
  engine::HouseAdSettings ads;
  ads.interstitialLockSeconds = 3.0f;
  // A tester forces the "no video" paths (0) or a video every time (1) from the remote file.
  const auto fill = engine.GetSystem<engine::RemoteConfigService>()->ServerValue(kFillRateKey);
  // A text value is skipped and the default rate stays; a number is clamped, so 1.7 becomes 1 and
  // -0.5 becomes 0. This must follow the remote service's creation, since the pointer is used
  // unchecked.
  if (fill && !std::holds_alternative<std::string>(*fill)) {
    ads.fillRate = std::clamp(static_cast<float>(engine::RemoteConfigNumber(*fill)), 0.0f, 1.0f);
    log.Info("House ads fill rate " + std::to_string(ads.fillRate) + " from the remote file");
  }
  // Both ad systems get the same settings, but only when first added: a later call may log a new
  // rate without changing them.
  AddOnce<engine::HouseAdNetwork>(engine, log, time, engine.Rng(), ads);
  AddOnce<engine::HouseDisplayAds>(engine, log, time, engine.Rng(), ads);
}

}  // namespace game
