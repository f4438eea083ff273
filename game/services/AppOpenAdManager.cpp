/*
 * Keeps at most one loaded app-open ad and cycles it through load, show and reload. LoadAd leads
 * to OnLoaded, which stores the ad or retries; ShowAdIfAvailable attaches the handlers, and those
 * drop the used ad and request the next.
 */
#include "services/AppOpenAdManager.h"

#include "core/Logger.h"
#include "services/AppOpenAd.h"
#include "services/HouseDisplayAds.h"

namespace game {

AppOpenAdManager::AppOpenAdManager(engine::HouseDisplayAds& network,
                                   std::function<double()> nowSeconds)
    : network_(network), now_(std::move(nowSeconds)) {
  if (Instance == nullptr) Instance = this;
}

AppOpenAdManager::~AppOpenAdManager() {
  // An ad still on screen outlives this holder: its handlers must not reach back here.
  if (ad) {
    ad->onShown = nullptr;
    ad->onClosed = nullptr;
    ad->onFailedToShow = nullptr;
    ad->onImpression = nullptr;
    ad->onPaid = nullptr;
  }
  if (Instance == this) Instance = nullptr;
}

bool AppOpenAdManager::IsAdAvailable() const {
  // The limit itself is already stale: an ad loaded at 1000 s is available at 15399 s but not at
  // 15400 s, where 14400 / 3600 equals 4.
  return ad != nullptr && (now_() - loadTime) / 3600.0 < kFreshHours;
}

void AppOpenAdManager::LoadAOA() {
  network_.Log().Info("Start request Open App Ads Tier " + std::to_string(tierIndex));
  std::weak_ptr<int> alive = alive_;
  network_.LoadAppOpenAd(ID_TIER_1, [this, alive](std::shared_ptr<engine::AppOpenAd> loaded,
                                                  const std::string& error) {
    if (!alive.expired()) OnLoaded(std::move(loaded), error);
  });
}

void AppOpenAdManager::OnLoaded(std::shared_ptr<engine::AppOpenAd> loaded,
                                const std::string& error) {
  if (!loaded) {
    network_.Log().Info("Failed to load the ad. (reason: " + error + "), tier " +
                        std::to_string(tierIndex));
    tierIndex += 1;
    // Three failures in a row take the index to 2, 3 and 4; the last resets it to 1 and ends the
    // chain, so one LoadAd makes at most three requests.
    if (tierIndex <= 3) {
      LoadAOA();
    } else {
      tierIndex = 1;
    }
    return;
  }
  ad = std::move(loaded);
  tierIndex = 1;
  loadTime = now_();
  // With ConfigOpenApp off, `showFirstOpen` stays false, so a load after it is switched on can
  // still trigger the first show.
  if (!showFirstOpen && ConfigOpenApp) {
    ShowAdIfAvailable();
    showFirstOpen = true;
  }
}

void AppOpenAdManager::ShowAdIfAvailable() {
  if (!IsAdAvailable() || isShowingAd) return;
  engine::Logger& log = network_.Log();
  ad->onShown = [this, &log] {
    log.Info("Displayed app open ad");
    isShowingAd = true;
  };
  ad->onClosed = [this, &log] {
    log.Info("Closed app open ad");
    ad = nullptr;
    isShowingAd = false;
    // Once `showFirstOpen` is set, the replacement is held for a later ShowAdIfAvailable instead
    // of appearing straight after this one.
    LoadAd();
  };
  ad->onFailedToShow = [this, &log](const std::string& reason) {
    log.Info("Failed to present the ad (reason: " + reason + ")");
    // `isShowingAd` needs no reset here because only onShown raises it.
    ad = nullptr;
    LoadAd();
  };
  ad->onImpression = [&log] { log.Info("Recorded ad impression"); };
  ad->onPaid = [&log](double value, const std::string& currency) {
    log.Info("Received paid event. (currency: " + currency + ", value: " + std::to_string(value));
  };
  // Held here: a failed show forgets `ad` inside Show.
  const std::shared_ptr<engine::AppOpenAd> showing = ad;
  showing->Show();
}

}  // namespace game
