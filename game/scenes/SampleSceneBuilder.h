#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "match/GameMode.h"
#include "scenes/MatchStage.h"

namespace engine {
class AppStore;
class Engine;
class GameObject;
class SpriteRenderer;
class WindowMode;
struct TextAsset;
}  // namespace engine

namespace game {

class DataManager;
class LoadListSong;
class UIControll;
class UIGameplayControll;
class UILoadingControll;

// A match to open at once instead of the menus.
struct StartMatch {
  std::string song;  // a song id, or an index written as digits, in the mode's list
  int difficulty = 1;
  GameMode mode = GameMode::Normal;
};

// How the main scene is to be set up beyond its editor layout.
struct SampleSceneSettings {
  bool isAutoPlay = false;
  // The share of the player's notes auto-play plays (the others pass by, as missed notes).
  float autoPlayHitRate = 1.0f;
  std::optional<StartMatch> startMatch;
  // A chart played in place of the song's own (MatchLinks::chartTextOverride).
  std::shared_ptr<const engine::TextAsset> chart;
  // See GameOptions.
  std::function<void()> vibrate;
  std::function<void(engine::GameObject& character)> drawCharacter;
  std::function<void()> onNoSong;
  // The display's refresh rate in frames per second, 0 when unknown (UIControll::SetMobileFPS).
  std::function<int()> displayRefreshRate;
  // Where rating opens the app's page (the rating prompt and the home screen, via the router).
  engine::AppStore* appStore = nullptr;
  // What the settings' fullscreen switch switches.
  engine::WindowMode* windowMode = nullptr;
};

// What SampleSceneBuilder made, for the app and for tests.
struct SampleScene {
  UIControll* router = nullptr;
  UIGameplayControll* driver = nullptr;
  UILoadingControll* loading = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* errorPanel = nullptr;
  LoadListSong* catalog = nullptr;
  DataManager* profile = nullptr;
  engine::SpriteRenderer* background = nullptr;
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
