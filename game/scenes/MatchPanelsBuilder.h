#pragma once

#include <functional>

namespace engine {
class AnalyticsService;
class AppStore;
class GameObject;
}  // namespace engine

namespace game {

class UIGameplayControll;

// What the match flow's panels need from the rest of the scene.
struct MatchPanelsSettings {
  engine::AnalyticsService* analytics = nullptr;
  engine::AppStore* appStore = nullptr;  // the rating prompt's store page; unset, nothing opens
  std::function<int()> songCount;        // songs in the story and free list
};

// Lays out the match flow's panels under the match screen (pause button and panel, revival
// offer, game-over, win screen, PvP results, rating prompt, mix popup), binds their buttons to
// the driver and routes the driver and the panels through the router (`UIControll::Ins`).
class MatchPanelsBuilder {
 public:
  static void Build(engine::GameObject& matchPanel, UIGameplayControll& driver,
                    const MatchPanelsSettings& settings);
};

}  // namespace game
