#pragma once

#include <functional>
#include <optional>

#include "match/GameMode.h"
#include "scenes/MatchStage.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class UIControll;
class UIGameplayControll;
class UILoadingControll;

// A match to open at once instead of the menus.
struct StartMatch {
  int songIndex = 0;
  int difficulty = 1;
  GameMode mode = GameMode::Normal;
};

// How the main scene is to be set up beyond its editor layout.
struct SampleSceneSettings {
  bool isAutoPlay = false;
  std::optional<StartMatch> startMatch;
  // See UILoadingControll::chartOverride.
  std::function<bool()> chartOverride;
};

// What SampleSceneBuilder made, for the app and for tests.
struct SampleScene {
  UIControll* router = nullptr;
  UIGameplayControll* driver = nullptr;
  UILoadingControll* loading = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* errorPanel = nullptr;
  MatchStage stage;
};

// Builds "SampleScene": the services, audio, characters and camera, the canvas with every
// screen, the match screen with its play field, and the router, all wired. Objects are built
// inactive and switched on once wired, services first, so every `Ins` a screen relies on exists
// before that screen wakes. Needs the systems of GameSystems.
class SampleSceneBuilder {
 public:
  static constexpr const char* kSceneName = "SampleScene";

  static SampleScene Build(engine::Engine& engine, const SampleSceneSettings& settings);
};

}  // namespace game
