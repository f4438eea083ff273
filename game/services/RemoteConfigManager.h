#pragma once

#include <map>
#include <string>

#include "core/Component.h"
#include "services/RemoteConfigValue.h"

namespace engine {
class RemoteConfigService;
}

namespace game {

// The four values the remote configuration can change without a new build, as plain fields
// that consumers read when they need them. Their starting values are the defaults registered
// with the service; remote values replace them no earlier than `startDelaySeconds` of real time
// after the component starts, once per process. With the service unavailable the starting
// values stay for the whole process. The first instance to start is `Ins` and is kept across
// scene loads; a later one destroys its own root object.
class RemoteConfigManager : public engine::Component {
 public:
  static inline RemoteConfigManager* Ins = nullptr;

  engine::RemoteConfigService* service = nullptr;  // set by the scene wiring

  float fullCappingTime = 0.0f;      // registered and copied back; nothing reads it
  int bgSoundIndex = 1;              // menu track index
  bool isAlphabet = false;           // song catalog variant
  bool isStartSongFullShow = false;  // interstitial when a song starts

  // Key names are settings of the component.
  std::string FullCappingTimeKey = "full_capping_time";
  std::string BGSoundKey = "bg_sound_index";
  std::string AlphabetKey = "is_alphabet";
  std::string StartSongFullShowKey = "start_song_full_show";

  float startDelaySeconds = 6.0f;

  std::map<std::string, engine::RemoteConfigValue> defaults;
  bool IsFetchComplete = false;
  bool IsUseRemoteConfig = false;

  void SetDefault(const std::string& key, engine::RemoteConfigValue value);

  // A remote number as a menu track index: truncated towards zero, kept within int.
  static int TruncateToInt(double value);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Sequence StartUp();
  void InitDefault();
  void FetchData();
  void FetchComplete(bool succeeded);
  void SetData();
};

}  // namespace game
