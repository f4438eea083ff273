#pragma once

namespace engine {
class PreferenceStore;
class WindowMode;
}  // namespace engine

namespace game {

// The player's fullscreen choice on the desktop (Constants::FULLSCREEN): on (non-zero, as the
// switch writes 1) plays over the whole screen at the desktop's resolution, 0 in a window. Off
// when absent or without a store.
struct FullscreenSetting {
  static bool IsOn(const engine::PreferenceStore* prefs);
  // Shows the game the stored way; nothing without a window mode.
  static void Apply(const engine::PreferenceStore* prefs, engine::WindowMode* mode);
};

}  // namespace game
