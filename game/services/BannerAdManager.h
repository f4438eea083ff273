#pragma once

#include <memory>
#include <string>

namespace engine {
class BannerView;
class HouseDisplayAds;
}  // namespace engine

namespace game {

// The collapsible banner at the bottom of the home screen, on the display ad network. Every
// show on a loaded banner replaces the view and asks for a fresh advertisement; a show while a
// load is pending keeps the view and restarts the request. A failed load asks again at once.
// One per process, reachable as `Instance` while it exists (AppOpenAdLauncher owns it).
class BannerAdManager {
 public:
  static inline BannerAdManager* Instance = nullptr;

  BannerAdManager(engine::HouseDisplayAds& network, std::string bannerUnitId);
  ~BannerAdManager();
  BannerAdManager(const BannerAdManager&) = delete;
  BannerAdManager& operator=(const BannerAdManager&) = delete;

  std::unique_ptr<engine::BannerView> ad;
  bool isLoadedBanner = false;
  std::string bannerUnitId;  // the ad unit, a per-build setting

  void LoadAd();
  void ShowBanner();
  void HideBanner();
  void CreateBannerView();
  void DestroyAd();

 private:
  engine::HouseDisplayAds& network_;
};

}  // namespace game
