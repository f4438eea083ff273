#pragma once

#include <functional>

namespace engine {
class AnalyticsService;
class AssetDatabase;
class GameObject;
}  // namespace engine

namespace game {

class DataManager;
class UIShopControll;

// The skin shop overlay: backdrop and top bar (back, title, info, coins), the demo stage on the
// left, the three tabs over a grid of skin tiles on the right, the first-visit info popup and
// the black fade cover. Built hidden; the router shows it. `drawCharacter` gives each character
// preview its renderer (none headless).
class ShopPanelBuilder {
 public:
  static UIShopControll& Build(engine::GameObject& canvas, DataManager* profile,
                               engine::AssetDatabase* assets, engine::AnalyticsService* analytics,
                               const std::function<void(engine::GameObject&)>& drawCharacter);
};

}  // namespace game
