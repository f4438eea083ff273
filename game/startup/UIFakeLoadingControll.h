#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/Component.h"
#include "sequence/Sequence.h"
#include "services/AppState.h"

namespace engine {
class HouseDisplayAds;
class Image;
class PreferenceStore;
}  // namespace engine

namespace game {

class AppOpenAdManager;
class BannerAdManager;
class PopupGDPR;

// The start-up loading screen: asks for consent on the first launch, then fills its bar for
// seven seconds while the advertising services start, and loads the main scene. The bar is a
// timed fill; ad services that fail to start never hold it up. Its object is kept across scene
// loads, so it can hide itself once the main scene is in and keep the app-open trigger.
//
// Owns the process's app-open and banner holders when none exist yet; they are made only in
// Init, so nothing of the ad services runs before the consent answer.
class UIFakeLoadingControll : public engine::Component {
 public:
  static constexpr std::string_view kShowGDPRKey = "showGDPR";
  static constexpr float kFillSeconds = 7.0f;
  static constexpr float kHideDelaySeconds = 0.1f;

  engine::Image* fill = nullptr;
  PopupGDPR* popupGDPR = nullptr;
  engine::PreferenceStore* prefs = nullptr;
  engine::HouseDisplayAds* displayAds = nullptr;
  std::string sceneName = "SampleScene";
  // Off: no popup, no answer stored; loading starts at once.
  bool askConsent = true;
  // Frames per second the loop aims for from the start (a still screen needs no more).
  int targetFrameRate = 60;
  // AppOpenAdManager::ConfigOpenApp of the holder this screen makes.
  bool appOpenAtStart = true;
  // Ad units, per-build settings.
  std::string bannerUnitId;
  std::string appOpenTier1;
  std::string appOpenTier2;
  std::string appOpenTier3;

  UIFakeLoadingControll();
  ~UIFakeLoadingControll() override;

  void Init();
  void LoadingRun();
  void LoadAppOpen();
  engine::Sequence IELoadScene();
  void OnAppStateChanged(engine::AppState state);

  bool IsInitStarted() const { return initStarted_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<AppOpenAdManager> appOpen_;
  std::unique_ptr<BannerAdManager> banner_;
  bool initStarted_ = false;
  int subscription_ = 0;
};

}  // namespace game
