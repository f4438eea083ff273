#pragma once

namespace engine {
class AnalyticsService;
class AssetDatabase;
class GameObject;
}  // namespace engine

namespace game {

class DataManager;
class UILuckySpin;

// The lucky-spin overlay: the wheel with its eight segment labels under a fixed pointer at the
// top, the free-spin button with its "free" tag and the count-down to the next free spin, the
// video-spin button and the back button (freeSpinButton, videoSpinButton, backButton).
class LuckySpinPanelBuilder {
 public:
  // Where the pointer sits, in degrees counter-clockwise from the wheel's right: segment k of
  // the art is centred this far plus 45 × k.
  static constexpr float kPointerDegrees = 90.0f;

  static UILuckySpin& Build(engine::GameObject& canvas, DataManager* profile,
                            engine::AssetDatabase* assets, engine::AnalyticsService* analytics);
};

}  // namespace game
