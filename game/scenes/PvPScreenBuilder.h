#pragma once

#include <functional>

namespace engine {
class AnalyticsService;
class AssetDatabase;
class GameObject;
}  // namespace engine

namespace game {

class UIControll;
class UIPvPModeControll;
class UIRecordPvPControll;

// The PvP lobby and the PvP record overlay. Buttons are named after their fields: lobby
// backButton, recordButton, skinButton, editButton, the name box userNameBox, battleButton; the
// search's cancelButton; the record's closeButton.
class PvPScreenBuilder {
 public:
  // Gives a character preview the renderer the game draws characters with (none headless).
  using DrawCharacter = std::function<void(engine::GameObject& character)>;

  static UIPvPModeControll& Lobby(engine::GameObject& canvas, UIControll& router,
                                  engine::AssetDatabase* assets,
                                  engine::AnalyticsService* analytics,
                                  const DrawCharacter& drawCharacter);
  static UIRecordPvPControll& Record(engine::GameObject& canvas, engine::AssetDatabase* assets,
                                     const DrawCharacter& drawCharacter);

  // Wheel items (portraits) and slots: one more slot than items.
  static constexpr int kWheelItems = 5;
};

}  // namespace game
