#pragma once

namespace engine {
class PreferenceStore;
}

namespace game {

// The player's audio offset: milliseconds by which the sound reaches them later than the game
// plays it (a Bluetooth headset adds a few hundred), so the match clock and with it the
// judgement move later by as much. Stored under Constants::AUDIO_OFFSET_MS; 0 when absent.
struct AudioOffset {
  static constexpr int kMin = -300;
  static constexpr int kMax = 300;
  static constexpr int kStep = 10;  // one tap of the settings panel's - / + buttons

  static int Clamp(int ms);
  // A stored value outside the range reads as the nearest end.
  static int Read(const engine::PreferenceStore& prefs);
  // Stores `ms` clamped to the range and returns what was stored.
  static int Write(engine::PreferenceStore& prefs, int ms);
};

}  // namespace game
