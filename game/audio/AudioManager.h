#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
class PreferenceStore;
}  // namespace engine

namespace game {

// Menu music, interface sounds and vibration in every screen, obeying the player's switches
// "BGM", "SE" and "VIB" (1 on, anything else off), read from the store on every call.
class AudioManager : public engine::Singleton<AudioManager> {
 public:
  static constexpr int kMusic = 0;      // index in `audioSource`
  static constexpr int kInterface = 1;  // index in `audioSource`

  // 0 "confirm", 1 "click", 2 "win", 3 "lose", 4 "gameoverend".
  std::vector<std::shared_ptr<const engine::AudioClip>> clip;
  // 0 the game-over music; 1 and up the menu music variants, 1 the default.
  std::vector<std::shared_ptr<const engine::AudioClip>> clipBG;
  // 0 music, 1 interface sounds. Starting a match mutes the music source directly.
  std::vector<engine::AudioSource*> audioSource;
  // A short device rumble; unset (headless, or no controller support) only logs the vibration.
  std::function<void()> vibrate;

  // "menu" or "gameover", looping from the start. With music off only mutes: clip and
  // playback stay as they were.
  void PlayBGM(const std::string& name);
  // "confirm", "click", "win", "lose", "gameoverend", once, over whatever plays there.
  void PlayAudio(const std::string& name);
  void Vibrate();
  // Every way into a match silences the menu music this way; the next PlayBGM unmutes it.
  void MuteMusic();

 protected:
  // Every source starts at the player's stored volumes (AudioVolume).
  void Start() override;

 private:
  int Switch(const char* key, int defaultValue) const;
  engine::AudioSource* Source(int index) const;
};

}  // namespace game
