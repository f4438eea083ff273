#pragma once

#include <memory>
#include <string>

#include "core/Singleton.h"
#include "services/AppState.h"

namespace engine {
class HouseDisplayAds;
}

namespace game {

class AppOpenAdManager;
class BannerAdManager;

// Starts the display ad network when it wakes and, once it is ready, loads the first app-open
// advertisement (which is shown as soon as it arrives). When the app comes back from the
// background it shows the held advertisement, unless an interstitial or rewarded video has been
// shown in this process (AppOpenAdManager::ResumeFromAds). Owns the process's
// AppOpenAdManager and BannerAdManager when it is the first launcher to wake; a later launcher
// uses the existing ones. The scene wiring sets `displayAds` and the unit settings before the
// object is activated.
class AppOpenAdLauncher : public engine::Singleton<AppOpenAdLauncher> {
 public:
  AppOpenAdLauncher();
  ~AppOpenAdLauncher() override;

  engine::HouseDisplayAds* displayAds = nullptr;
  std::string bannerUnitId;
  std::string appOpenTier1;
  std::string appOpenTier2;
  std::string appOpenTier3;

  void OnAppStateChanged(engine::AppState state);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<AppOpenAdManager> appOpen_;
  std::unique_ptr<BannerAdManager> banner_;
  int subscription_ = 0;
};

}  // namespace game
