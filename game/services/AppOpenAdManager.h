#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class AppOpenAd;
class HouseDisplayAds;
}  // namespace engine

namespace game {

// The app-open advertisement: loaded on the tier-1 unit, shown at the first load of the process
// and when the app comes back to the foreground, valid for 4 hours after its load. Failed loads
// walk the tiers 1 → 2 → 3 (the request itself always asks the tier-1 unit) and then rest at
// tier 1 until LoadAd is called again. One per process, reachable as `Instance` while it exists
// (AppOpenAdLauncher owns it).
//
// Time: `loadTime` and the freshness check use the clock given at construction, seconds of the
// loop's real time (a seam tests set), never the wall clock.
class AppOpenAdManager {
 public:
  static inline AppOpenAdManager* Instance = nullptr;
  static constexpr double kFreshHours = 4.0;

  AppOpenAdManager(engine::HouseDisplayAds& network, std::function<double()> nowSeconds);
  ~AppOpenAdManager();
  AppOpenAdManager(const AppOpenAdManager&) = delete;
  AppOpenAdManager& operator=(const AppOpenAdManager&) = delete;

  std::shared_ptr<engine::AppOpenAd> ad;
  double loadTime = 0.0;
  bool isShowingAd = false;
  bool showFirstOpen = false;
  int tierIndex = 1;

  // Switches of the one instance of the process. ResumeFromAds is raised by every interstitial
  // or rewarded show and never lowered again.
  bool ConfigOpenApp = true;
  bool ConfigResumeApp = true;
  bool ResumeFromAds = false;

  std::string ID_TIER_1;
  std::string ID_TIER_2;
  std::string ID_TIER_3;

  void LoadAd() { LoadAOA(); }
  void ShowAdIfAvailable();
  bool IsAdAvailable() const;

 private:
  void LoadAOA();
  void OnLoaded(std::shared_ptr<engine::AppOpenAd> loaded, const std::string& error);

  engine::HouseDisplayAds& network_;
  std::function<double()> now_;
  // Pending loads hold it weakly: an answer after this holder is gone is dropped.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace game
