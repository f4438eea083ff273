#pragma once

namespace engine {
class PreferenceStore;
}

namespace game {

// The player's music and sound volumes, 0 to 100 (Constants::MUSIC_VOLUME, SOUND_VOLUME; 100
// when absent), applied as the gain of the mixer voices: music is the menu music and the song's
// beat and voice tracks, sound is the interface sounds and the miss sounds. The on/off switches
// stay as they are: a muted source stays silent at any volume.
struct AudioVolume {
  static constexpr int kMax = 100;

  static int Music(const engine::PreferenceStore& prefs);
  static int Sound(const engine::PreferenceStore& prefs);
  // Store the value clamped to 0..100, apply both volumes and return what was stored.
  static int WriteMusic(engine::PreferenceStore& prefs, int volume);
  static int WriteSound(engine::PreferenceStore& prefs, int volume);
  // Sets the sources of AudioManager::Ins and AudioGamePlay::Ins to the stored volumes.
  static void Apply(const engine::PreferenceStore& prefs);
};

}  // namespace game
