/*
 * Keeps the stored audio offset in range on both reading and writing.
 */
#include "profile/AudioOffset.h"

#include <algorithm>

#include "prefs/PreferenceStore.h"
#include "profile/Constants.h"

namespace game {

int AudioOffset::Clamp(int ms) {
  return std::clamp(ms, kMin, kMax);
}

int AudioOffset::Read(const engine::PreferenceStore& prefs) {
  return Clamp(prefs.GetInt(Constants::AUDIO_OFFSET_MS, 0));
}

int AudioOffset::Write(engine::PreferenceStore& prefs, int ms) {
  // Writing 450 stores and returns 300, so a caller can show the value actually kept.
  const int value = Clamp(ms);
  prefs.SetInt(Constants::AUDIO_OFFSET_MS, value);
  return value;
}

}  // namespace game
