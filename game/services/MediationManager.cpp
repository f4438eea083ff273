/*
 * Connects the ad facade to the house network: show requests go down to the network, and its
 * events come back here as the registered listener. Initialisation starts the first banner and
 * interstitial loads. From then on each format recovers differently: banners and interstitials are
 * requested again from here after a failure, while rewarded videos are never requested here and
 * only their availability is reported. Rewards and closings travel up through the callback slots
 * of AdManager::Instance.
 */
#include "services/MediationManager.h"

#include <utility>

#include "core/Logger.h"
#include "prefs/PreferenceStore.h"
#include "services/AdManager.h"
#include "services/AnalyticsRevenueAds.h"
#include "services/HouseAdNetwork.h"

namespace game {

void MediationManager::OnEnable() {
  if (network != nullptr) network->SetListener(this);
}

void MediationManager::OnDisable() {
  if (network != nullptr) network->SetListener(nullptr);
}

bool MediationManager::HasNetwork(const char* operation) {
  if (network != nullptr) return true;
  Log().Error(std::string("MediationManager: no ad network to ") + operation);
  return false;
}

void MediationManager::Init() {
  if (!HasNetwork("initialise")) return;
  // A missing answer counts as refused.
  const bool consent = prefs != nullptr && prefs->GetInt("agreeGDPR", 0) == 1;
  // Registered again before Init so that the network's answer reaches this object even if
  // `network` was assigned after OnEnable ran.
  network->SetListener(this);
  network->Init(appKey, consent);
}

void MediationManager::OnInitialised() {
  Log().Info("House ads integration check: the house network needs no adapters");
  LoadBanner();
  LoadInterstitialAd();
}

void MediationManager::LoadBanner() {
  if (!HasNetwork("load a banner")) return;
  Log().Info("Start load Banner Ad...");
  network->LoadBanner();
}

void MediationManager::OnBannerLoaded() {
  bannerAdsAvailable = true;
  // Cancels a retry still waiting, which would otherwise request another banner although one has
  // just arrived.
  StopSequence(bannerRetry_);
  bannerRetry_ = 0;
}

void MediationManager::OnBannerLoadFailed(const std::string& reason) {
  Log().Info("Banner ad load failed: " + reason);
  bannerAdsAvailable = false;
  BannerRetry();
}

void MediationManager::BannerRetry() {
  if (bannerAdsAvailable) return;
  Log().Info("Banner Ad Load Failed. Try again after 3s");
  // One retry at a time: a later request replaces the pending one.
  StopSequence(bannerRetry_);
  // Replacing the pending retry restarts the wait: after a failure at 10 s, a ShowBanner at 12 s
  // moves the next load from 13 s to 15 s.
  bannerRetry_ = Invoke(3.0f, [this] { LoadBanner(); });
}

bool MediationManager::ShowBanner() {
  if (!HasNetwork("show a banner")) return false;
  if (bannerAdsAvailable) {
    network->DisplayBanner();
  } else {
    // Only schedules a load. This call returns false, and OnBannerLoaded merely raises the flag,
    // so the caller has to ask again to display the banner.
    BannerRetry();
  }
  return bannerAdsAvailable;
}

void MediationManager::HideBanner() {
  if (HasNetwork("hide the banner")) network->HideBanner();
}

void MediationManager::LoadInterstitialAd() {
  if (txtInterstitialStatus) txtInterstitialStatus("Loading...");
  if (HasNetwork("load an interstitial")) network->LoadInterstitial();
}

void MediationManager::OnInterstitialReady() {
  if (txtInterstitialStatus) txtInterstitialStatus("Load Done");
}

void MediationManager::OnInterstitialLoadFailed(const std::string& reason) {
  Log().Info("Interstitial load failed: " + reason);
  // The wait of RETRY_LOAD_AD seconds keeps a failing network from being asked in a tight loop.
  // Unlike the banner retry, no handle is kept, so a new failure does not replace a waiting retry.
  StartSequence(RetryInterstitial());
}

engine::Sequence MediationManager::RetryInterstitial() {
  co_await engine::WaitSeconds{RETRY_LOAD_AD};
  LoadInterstitialAd();
}

void MediationManager::OnInterstitialShowFailed(const std::string& reason) {
  Log().Info("Interstitial show failed: " + reason);
  LoadInterstitialAd();
}

void MediationManager::OnInterstitialClosed() {
  // An interstitial is used up by its show, so the next one is requested at once to be ready for
  // the following ShowInterstitialAd.
  LoadInterstitialAd();
}

bool MediationManager::IsLoadInterstitialAd() {
  // A missing network simply counts as not ready here, without the error that HasNetwork logs for
  // real operations.
  return network != nullptr && network->IsInterstitialReady();
}

void MediationManager::ShowInterstitialAd(const std::string& placement) {
  if (HasNetwork("show an interstitial")) network->ShowInterstitial(placement);
}

bool MediationManager::IsLoadRewardedAd() {
  return network != nullptr && network->IsRewardedVideoAvailable();
}

void MediationManager::ShowRewardedAd(const std::string& placement) {
  if (HasNetwork("show a rewarded video")) network->ShowRewardedVideo(placement);
}

void MediationManager::OnRewardedAvailabilityChanged(bool available) {
  Log().Info(std::string("Rewarded video available: ") + (available ? "yes" : "no"));
  if (txtRewardedStatus) txtRewardedStatus(available ? "Ready" : "Not ready");
}

void MediationManager::OnRewardedLoadFailed(const std::string& reason) {
  Log().Info("Rewarded video load failed: " + reason);
}

void MediationManager::OnRewardedOpened() {
  Log().Info("Rewarded video opened");
}

void MediationManager::OnRewardedShowFailed(const std::string& reason) {
  Log().Info("Rewarded video show failed: " + reason);
  // A failed show also ends in RewardedGone, so a caller waiting on `onClosed` continues even
  // though no video played.
  RewardedGone();
}

void MediationManager::OnRewardedRewarded(const std::string& placement) {
  Log().Info("Rewarded video reward earned at " + placement);
  isCompeleteAdsRV = true;
  if (AdManager::Instance != nullptr && AdManager::Instance->onGetReward) {
    // Copied: the handler may start the next rewarded show, which replaces the slot.
    const auto reward = AdManager::Instance->onGetReward;
    reward(1);
  }
}

void MediationManager::OnRewardedClosed() {
  Log().Info("Rewarded video closed");
  RewardedGone();
}

void MediationManager::RewardedGone() {
  if (AdManager::Instance != nullptr && AdManager::Instance->onClosed) {
    // Reported once per show, and taken out first: the handler may start the next show.
    const auto closed = std::move(AdManager::Instance->onClosed);
    // A moved-from std::function is left in an unspecified state, so the slot is emptied
    // explicitly; a second closing event then finds nothing to call.
    AdManager::Instance->onClosed = nullptr;
    closed();
  }
}

void MediationManager::OnImpression(const engine::AdImpression& impression) {
  // An impression that names no network is dropped silently, before the analytics check, so it
  // never causes the warning below.
  if (impression.adNetwork.empty()) return;
  if (analytics == nullptr) {
    Log().Warning("MediationManager: no analytics service; ad revenue not recorded");
    return;
  }
  AnalyticsRevenueAds::SendEvent(*analytics, impression);
}

void MediationManager::OnApplicationPause(bool paused) {
  if (network != nullptr) network->SetPaused(paused);
}

}  // namespace game
