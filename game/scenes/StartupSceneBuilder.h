#pragma once

namespace engine {
class Engine;
class WindowMode;
}  // namespace engine

namespace game {

class AdManager;
class PopupGDPR;
class UIFakeLoadingControll;

class RemoteConfigManager;

struct StartupScene {
  UIFakeLoadingControll* loading = nullptr;
  PopupGDPR* popup = nullptr;
  RemoteConfigManager* remoteConfig = nullptr;
};

struct StartupSceneSettings {
  // A run that opens a song from the command line has no player to answer the consent popup:
  // it goes on without an answer (refused for the ads) and leaves the question for a later
  // launch.
  bool askConsent = true;
  // Whether the first app-open ad is shown as soon as it loads; a run straight into a match
  // keeps it for the player's return to the game.
  bool appOpenAtStart = true;
  // Given the stored fullscreen setting as the game starts; null, or a session whose command
  // line chose, leaves the window as it opened.
  engine::WindowMode* windowMode = nullptr;
};

// Builds the start-up scene: the ad facade with its mediation back end, the house ads' canvas,
// the remote configuration (whose wait counts from launch), and the loading screen with its bar
// and the consent popup. All of them are kept across scene loads; the loading screen hides
// itself once the main scene is in. Needs the systems of GameSystems.
class StartupSceneBuilder {
 public:
  static constexpr const char* kSceneName = "Startup";

  static StartupScene Build(engine::Engine& engine, const StartupSceneSettings& settings = {});
  // The ad facade with its mediation back end on the house network: made once per process,
  // the one already there is returned.
  static AdManager& AdFacade(engine::Engine& engine);

  // The display network's ad units of this build, given to whoever makes the app-open and
  // banner holders (the loading screen, the app-open launcher).
  template <class Holder>
  static void SetAdUnits(Holder& holder) {
    holder.bannerUnitId = "house-banner";
    holder.appOpenTier1 = "house-app-open-1";
    holder.appOpenTier2 = "house-app-open-2";
    holder.appOpenTier3 = "house-app-open-3";
  }
};

}  // namespace game
