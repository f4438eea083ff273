#pragma once

namespace engine {
class Engine;
}

namespace game {

class AdManager;
class PopupGDPR;
class UIFakeLoadingControll;

struct StartupScene {
  UIFakeLoadingControll* loading = nullptr;
  PopupGDPR* popup = nullptr;
};

// Builds the start-up scene: the ad facade with its mediation back end, and the loading screen
// with its bar and the consent popup. The loading screen is kept across scene loads: it hides
// itself once the main scene is in. Needs the systems of GameSystems.
class StartupSceneBuilder {
 public:
  static constexpr const char* kSceneName = "Startup";

  static StartupScene Build(engine::Engine& engine);
  // The ad facade with its mediation back end on the house network: made once per process,
  // the one already there is returned.
  static AdManager& AdFacade(engine::Engine& engine);
};

}  // namespace game
