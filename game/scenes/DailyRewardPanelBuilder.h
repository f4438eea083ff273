#pragma once

namespace engine {
class AssetDatabase;
class GameObject;
}  // namespace engine

namespace game {

class DataManager;
class UIControll;
class UIDailyControll;

// The daily-reward overlay: eight day tiles in two rows, the claim button over today's tile
// (named dailyItems.<index>) and the close button (closeButton). Closing refreshes the home
// screen's notice mark, so a claimed day no longer shows it.
class DailyRewardPanelBuilder {
 public:
  static UIDailyControll& Build(engine::GameObject& canvas, DataManager* profile,
                                engine::AssetDatabase* assets, UIControll& router);
};

}  // namespace game
