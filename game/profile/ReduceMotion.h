#pragma once

namespace engine {
class PreferenceStore;
}

namespace game {

// The player's "reduce motion" choice (Constants::REDUCE_MOTION): when on, the game leaves out
// its flashes and shakes (the lane buttons' hit flash, the home transition's colour flashes)
// while keeping every timing as it is. Off when absent or without a store.
struct ReduceMotion {
  static bool IsOn(const engine::PreferenceStore* prefs);
};

}  // namespace game
