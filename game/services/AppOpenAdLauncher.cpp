/*
 * Wires the display ad network to the app-open and banner managers, then turns app-state changes
 * into app-open shows. Awake creates the managers before it initialises the network, so the ready
 * callback finds an instance to load with.
 */
#include "services/AppOpenAdLauncher.h"

#include "core/Logger.h"
#include "core/Time.h"
#include "services/AppOpenAdManager.h"
#include "services/BannerAdManager.h"
#include "services/HouseDisplayAds.h"

namespace game {

AppOpenAdLauncher::AppOpenAdLauncher() = default;
AppOpenAdLauncher::~AppOpenAdLauncher() = default;

void AppOpenAdLauncher::Awake() {
  if (displayAds == nullptr) {
    Log().Error("AppOpenAdLauncher: no display ad network; app-open ads stay off");
    return;
  }
  if (AppOpenAdManager::Instance == nullptr) {
    appOpen_ =
        std::make_unique<AppOpenAdManager>(*displayAds, [this] { return GetTime().realtimeExact; });
    appOpen_->ID_TIER_1 = appOpenTier1;
    appOpen_->ID_TIER_2 = appOpenTier2;
    appOpen_->ID_TIER_3 = appOpenTier3;
  }
  if (BannerAdManager::Instance == nullptr) {
    banner_ = std::make_unique<BannerAdManager>(*displayAds, bannerUnitId);
  }
  subscription_ =
      displayAds->SubscribeAppState([this](engine::AppState state) { OnAppStateChanged(state); });
  // The network may answer after this launcher is destroyed, hence the weak token. The callback
  // goes through `Instance`, not `appOpen_`, which is null when an earlier launcher owns the
  // manager.
  std::weak_ptr<const void> alive = LifeToken();
  displayAds->Initialize([alive] {
    if (!alive.expired() && AppOpenAdManager::Instance != nullptr) {
      AppOpenAdManager::Instance->LoadAd();
    }
  });
}

void AppOpenAdLauncher::OnDestroy() {
  // The subscribed handler captures `this`, so it must not outlast the launcher. Zero means Awake
  // returned before subscribing.
  if (displayAds != nullptr && subscription_ != 0) displayAds->UnsubscribeAppState(subscription_);
}

void AppOpenAdLauncher::OnAppStateChanged(engine::AppState state) {
  AppOpenAdManager* holder = AppOpenAdManager::Instance;
  if (state != engine::AppState::Foreground || holder == nullptr) return;
  if (holder->ConfigResumeApp && !holder->ResumeFromAds) holder->ShowAdIfAvailable();
}

}  // namespace game
