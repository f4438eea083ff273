#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Component.h"
#include "services/HouseAdListener.h"
#include "services/IMediationManager.h"

namespace engine {
class AnalyticsService;
class HouseAdNetwork;
class PreferenceStore;
}  // namespace engine

namespace game {

// The ad facade's back end over the mediation network. Loads the banner and an interstitial
// once the network is initialised and keeps them coming: a failed banner load retries after
// 3 s, a failed interstitial load after RETRY_LOAD_AD seconds (game time), a closed or failed
// interstitial loads the next at once. Rewarded videos are loaded by the network itself; an
// earned reward is passed to AdManager::Instance->onGetReward(1), and the end of a rewarded show
// (closed, or failed to open) to its onClosed. Lives on the facade object's first child; the
// scene wiring sets the collaborators below before the object is activated.
class MediationManager : public engine::Component,
                         public IMediationManager,
                         public engine::HouseAdListener {
 public:
  engine::HouseAdNetwork* network = nullptr;
  engine::PreferenceStore* prefs = nullptr;       // where the consent answer "agreeGDPR" lives
  engine::AnalyticsService* analytics = nullptr;  // receives the ad-revenue events

  std::string appKey;  // the network's application key, a per-build setting
  // Optional debug labels (a Text's setter, wired by the scene); unset: nothing shown.
  std::function<void(std::string_view)> txtInterstitialStatus;
  std::function<void(std::string_view)> txtRewardedStatus;

  bool bannerAdsAvailable = false;
  float RETRY_LOAD_AD = 5.0f;
  bool isCompeleteAdsRV = false;

  void Init() override;
  bool IsLoadInterstitialAd() override;
  void LoadInterstitialAd() override;
  void ShowInterstitialAd(const std::string& placement) override;
  bool IsLoadRewardedAd() override;
  void ShowRewardedAd(const std::string& placement) override;
  void HideBanner() override;
  bool ShowBanner() override;

  // The app went to the background (true) or came back (false): the network holds a rewarded
  // video's countdown meanwhile.
  void OnApplicationPause(bool paused) override;

  // Network events.
  void OnInitialised() override;
  void OnInterstitialReady() override;
  void OnInterstitialLoadFailed(const std::string& reason) override;
  void OnInterstitialShowFailed(const std::string& reason) override;
  void OnInterstitialClosed() override;
  void OnRewardedAvailabilityChanged(bool available) override;
  void OnRewardedLoadFailed(const std::string& reason) override;
  void OnRewardedOpened() override;
  void OnRewardedShowFailed(const std::string& reason) override;
  void OnRewardedRewarded(const std::string& placement) override;
  void OnRewardedClosed() override;
  void OnBannerLoaded() override;
  void OnBannerLoadFailed(const std::string& reason) override;
  void OnImpression(const engine::AdImpression& impression) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LoadBanner();
  void BannerRetry();
  engine::Sequence RetryInterstitial();
  bool HasNetwork(const char* operation);
  // A rewarded video closed or failed to show: whoever started it may go on.
  void RewardedGone();

  engine::SequenceHandle bannerRetry_ = 0;
};

}  // namespace game
