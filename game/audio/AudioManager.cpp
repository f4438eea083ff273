/*
 * Turns sound names into clips and plays them on one of two sources, music or interface. Each
 * request first finds its source, then reads the player's switch from the preferences, and only
 * then picks a clip. A switch that is off mutes the source and ends the request, so the next
 * request made with it on has to unmute before it plays. Volumes are separate and are applied once
 * at start through AudioVolume.
 */
#include "audio/AudioManager.h"

#include <cstddef>

#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "audio/AudioVolume.h"
#include "core/Engine.h"
#include "core/Logger.h"
#include "prefs/PlayerPrefs.h"
#include "services/RemoteConfigManager.h"

namespace game {

namespace {

constexpr const char* kMusicKey = "BGM";
constexpr const char* kSoundKey = "SE";
constexpr const char* kVibrationKey = "VIB";
constexpr int kDefaultMenuMusic = 1;

// The menu track the remote configuration asks for; 1 until it has answered.
int RemoteMenuMusic() {
  return RemoteConfigManager::Ins != nullptr ? RemoteConfigManager::Ins->bgSoundIndex
                                             : kDefaultMenuMusic;
}

}  // namespace

void AudioManager::Start() {
  if (const auto* prefs = GetEngine().GetSystem<engine::PlayerPrefs>()) {
    AudioVolume::Apply(prefs->Store());
  }
}

int AudioManager::Switch(const char* key, int defaultValue) const {
  const auto* prefs = GetEngine().GetSystem<engine::PlayerPrefs>();
  if (prefs == nullptr) {
    Log().Error(std::string("no preference store: \"") + key + "\" taken as its default");
    return defaultValue;
  }
  return prefs->Store().GetInt(key, defaultValue);
}

// A negative index turns into a huge unsigned value, so the single size test rejects it as well as
// one past the end.
engine::AudioSource* AudioManager::Source(int index) const {
  const auto i = static_cast<std::size_t>(index);
  if (i >= audioSource.size() || audioSource[i] == nullptr) {
    Log().Error("audio source " + std::to_string(index) + " is not set");
    return nullptr;
  }
  return audioSource[i];
}

void AudioManager::PlayBGM(const std::string& name) {
  engine::AudioSource* music = Source(kMusic);
  if (music == nullptr) return;
  if (Switch(kMusicKey, 1) != 1) {
    music->SetMute(true);
    return;
  }
  // Undoes both an earlier request made with music off and MuteMusic. It comes before the name is
  // looked up, so an unknown name also unmutes.
  music->SetMute(false);
  std::shared_ptr<const engine::AudioClip> chosen;
  if (name == "menu") {
    const int index = RemoteMenuMusic();
    Log().Info("remote bg sound = " + std::to_string(index));
    const bool inRange = index >= 0 && static_cast<std::size_t>(index) < clipBG.size();
    // An index outside clipBG falls back to the default: with 4 clips, 7 or -1 gives entry 1. The
    // default is checked against the size too, as the list may hold fewer than two clips.
    const std::size_t pick = inRange ? static_cast<std::size_t>(index) : kDefaultMenuMusic;
    if (pick < clipBG.size()) chosen = clipBG[pick];
  } else if (name == "gameover") {
    if (!clipBG.empty()) chosen = clipBG[0];
  }
  if (chosen == nullptr) {
    Log().Error("clip is null");
    return;
  }
  music->SetClip(std::move(chosen));
  music->SetLoop(true);
  music->Stop();  // from the beginning, even when this clip was already playing
  music->Play();
}

void AudioManager::PlayAudio(const std::string& name) {
  engine::AudioSource* sounds = Source(kInterface);
  if (sounds == nullptr) return;
  if (Switch(kSoundKey, 1) != 1) {
    sounds->SetMute(true);
    return;
  }
  sounds->SetMute(false);
  static constexpr const char* kNames[] = {"confirm", "click", "win", "lose", "gameoverend"};
  std::shared_ptr<const engine::AudioClip> chosen;
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    // A name's position in kNames is its index in clip, so the two orders must match. A clip list
    // that is too short leaves chosen null, which is logged below.
    if (name == kNames[i] && i < clip.size()) chosen = clip[i];
  }
  if (chosen == nullptr) {
    Log().Error("clip is null");
    return;
  }
  sounds->PlayOneShot(std::move(chosen));
}

void AudioManager::MuteMusic() {
  // Only the source changes; the stored switch keeps the player's choice.
  if (engine::AudioSource* music = Source(kMusic)) music->SetMute(true);
}

void AudioManager::Vibrate() {
  // The default is 0, so unlike music and sounds, vibration stays off until the preference is set
  // to 1.
  if (Switch(kVibrationKey, 0) != 1) return;
  if (vibrate) {
    vibrate();
  } else {
    Log().Info("vibrate");
  }
}

}  // namespace game
