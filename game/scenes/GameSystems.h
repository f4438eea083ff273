#pragma once

#include <filesystem>
#include <memory>

namespace engine {
class AudioDevice;
class Engine;
class PreferenceStore;
}  // namespace engine

namespace game {

// What the engine systems of the game are made from.
struct GameSystemsConfig {
  std::filesystem::path contentRoot;
  std::unique_ptr<engine::PreferenceStore> store;    // none: an in-memory store
  std::unique_ptr<engine::AudioDevice> audioDevice;  // none: the null device
  // Where analytics events and the remote values file live; empty keeps events in the log.
  std::filesystem::path dataFolder;
  // False leaves the sound device closed until AudioSystem::StartDevice (a window opens it after
  // its first frame).
  bool startAudioDevice = true;
};

// Adds every engine system the game's scenes rely on, once, in the order the loop must call
// them: input first, then asset loads, the store, audio, triggers, tweens and the services.
// Systems already present are kept.
class GameSystems {
 public:
  // The key of the remote values file that sets the house ads' fill rate (0 to 1) at launch.
  static constexpr const char* kFillRateKey = "house_ads_fill_rate";

  static void SetUp(engine::Engine& engine, GameSystemsConfig config);
};

}  // namespace game
