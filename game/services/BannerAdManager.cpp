/*
 * Owns a single banner view and decides at each load whether to reuse or replace it. ShowBanner
 * always loads first, which guarantees a view exists to show, and the view's handlers keep
 * `isLoadedBanner` current and restart failed loads.
 */
#include "services/BannerAdManager.h"

#include <sstream>

#include "core/Logger.h"
#include "services/BannerView.h"
#include "services/HouseDisplayAds.h"

namespace game {

BannerAdManager::BannerAdManager(engine::HouseDisplayAds& network, std::string unitId)
    : bannerUnitId(std::move(unitId)), network_(network) {
  if (Instance == nullptr) Instance = this;
}

BannerAdManager::~BannerAdManager() {
  if (Instance == this) Instance = nullptr;
}

void BannerAdManager::LoadAd() {
  engine::Logger& log = network_.Log();
  log.Info("LoadAd");
  // A view without a loaded ad is reused. This also matters for the retry in onLoadFailed, which
  // runs inside a handler of that view: replacing it there would destroy the view during its own
  // callback.
  if (!ad || ad->HasLoadedAd()) CreateBannerView();
  isLoadedBanner = false;
  log.Info("Loading banner ad.");
  ad->LoadAd({{"collapsible", "bottom"}});
}

void BannerAdManager::ShowBanner() {
  LoadAd();
  // A view hidden while its load was pending is reused by LoadAd: showing must show it.
  ad->Show();
}

void BannerAdManager::HideBanner() {
  // The view is kept, so hiding cancels nothing here, and hiding before any load does nothing.
  if (ad) ad->Hide();
}

void BannerAdManager::CreateBannerView() {
  engine::Logger& log = network_.Log();
  log.Info("Creating banner view.");
  // Releases the old view before the new one is constructed; the assignment below alone would let
  // both exist for a moment.
  DestroyAd();
  ad = std::make_unique<engine::BannerView>(network_, bannerUnitId);
  // The view is owned here and hears nothing once destroyed, so `this` outlives every handler.
  ad->onLoaded = [this] { isLoadedBanner = true; };
  ad->onLoadFailed = [this](const std::string&) {
    isLoadedBanner = false;
    LoadAd();
  };
  ad->onPaid = [&log](double value, const std::string& currency) {
    std::ostringstream text;
    text << "Banner view paid " << value << " " << currency << ".";
    log.Info(text.str());
  };
  ad->onImpression = [&log] { log.Info("Banner view recorded an impression."); };
  ad->onClicked = [&log] { log.Info("Banner view was clicked."); };
  ad->onFullScreenOpened = [&log] { log.Info("Banner view full screen content opened."); };
  ad->onFullScreenClosed = [&log] { log.Info("Banner view full screen content closed."); };
  log.Info("Banner view created.");
}

void BannerAdManager::DestroyAd() {
  if (!ad) return;
  network_.Log().Info("Destroying banner view.");
  ad.reset();
}

}  // namespace game
