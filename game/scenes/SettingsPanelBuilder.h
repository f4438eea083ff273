#pragma once

#include "core/Math.h"

namespace engine {
class AssetDatabase;
class GameObject;
class PreferenceStore;
class WindowMode;
}  // namespace engine

namespace game {

class DataManager;
class UICoinBarControll;
class UISettingControll;

// Lays out the settings overlay (the switches, fullscreen among them, the music and sound
// volumes, the audio offset with its calibration, the lane keys, a close button, a turning
// decoration) and the coin bars of the menu panels, and binds their buttons.
class SettingsPanelBuilder {
 public:
  // Hidden until the router shows it. The fullscreen switch acts through `windowMode`.
  static UISettingControll& Build(engine::GameObject& canvas, engine::PreferenceStore* prefs,
                                  engine::AssetDatabase* assets,
                                  engine::WindowMode* windowMode = nullptr);
  // A coin counter at `position` on `panel`.
  static UICoinBarControll& CoinBar(engine::GameObject& panel, DataManager* profile,
                                    engine::Vec3 position);
};

}  // namespace game
