/*
 * Gives the game one entry point for ads and forwards each request to a mediation back end found
 * on the first child object. Init must run before anything is shown; until then Bound logs the
 * request and refuses it. Full-screen ads go through the two-argument ShowAd, and their callbacks
 * sit in one shared set of slots, so registering new ones replaces the previous ones.
 */
#include "services/AdManager.h"

#include <exception>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "core/Singleton.h"
#include "services/AdsType.h"
#include "services/AppOpenAdManager.h"
#include "services/IMediationManager.h"

namespace game {

void AdManager::Awake() {
  // A second manager removes its whole object and leaves the first in charge.
  if (Instance != nullptr && Instance != this) {
    GetEngine().Destroy(GetGameObject());
    return;
  }
  Instance = this;
  engine::KeepAcrossSceneLoads(*this);
}

void AdManager::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the surviving manager.
  if (Instance == this) Instance = nullptr;
}

void AdManager::Init() {
  engine::GameObject& self = GetGameObject();
  IMediationManager* found =
      self.ChildCount() > 0 ? self.Child(0).GetComponent<IMediationManager>() : nullptr;
  // `mediation` is left as it was, so after a failed first Init the later calls are still refused
  // by Bound.
  if (found == nullptr) {
    Log().Error("AdManager: no mediation back end on the first child; ads stay off");
    return;
  }
  mediation = found;
  mediation->Init();
}

bool AdManager::Bound(const char* operation) {
  if (mediation != nullptr) return true;
  Log().Error(std::string("AdManager: ") + operation + " before Init; nothing shown");
  return false;
}

bool AdManager::ShowInterstitialAd(const std::string& placement) {
  if (!Bound("ShowInterstitialAd")) return false;
  if (mediation->IsLoadInterstitialAd()) {
    return ShowAd(placement, static_cast<int>(AdsType::INTERSTITIAL));
  }
  // This call shows nothing; the load is requested so that a later call may find an ad ready.
  mediation->LoadInterstitialAd();
  return false;
}

bool AdManager::ShowRewardedAd(std::function<void(int)> onRewarded, const std::string& placement,
                               std::function<void()> onClosed) {
  if (!Bound("ShowRewardedAd")) return false;
  if (!mediation->IsLoadRewardedAd()) return false;
  // Registered only once an ad is loaded, so a refused call keeps the earlier callbacks, and
  // before showing, so the ad's events find the new ones.
  RegisterInterstitialListener(nullptr, std::move(onClosed), nullptr,
                               [onRewarded = std::move(onRewarded)](int value) {
                                 // The wrapper makes the slot callable even when the caller passed
                                 // no reward function.
                                 if (onRewarded) onRewarded(value);
                               });
  return ShowAd(placement, static_cast<int>(AdsType::VIDEO_REWARD));
}

bool AdManager::ShowAd(const std::string& placement, int id) {
  const bool interstitial = id == static_cast<int>(AdsType::INTERSTITIAL);
  const bool rewarded = id == static_cast<int>(AdsType::VIDEO_REWARD);
  // Other ids show nothing; NO_AD alone counts as success.
  if (!interstitial && !rewarded) return id == static_cast<int>(AdsType::NO_AD);
  if (!Bound("ShowAd")) return false;
  // Coming back from a full-screen ad is not a return from the background.
  if (AppOpenAdManager::Instance != nullptr) AppOpenAdManager::Instance->ResumeFromAds = true;
  if (interstitial) {
    mediation->ShowInterstitialAd(placement);
  } else {
    mediation->ShowRewardedAd(placement);
  }
  return true;
}

// The callbacks are replaced even when the ad is then refused and false is returned.
bool AdManager::ShowAd(const std::string& placement, int id, std::function<void()> onOpened,
                       std::function<void()> onClosedAd, std::function<void()> onClicked,
                       std::function<void(int)> onReward) {
  RegisterInterstitialListener(std::move(onOpened), std::move(onClosedAd), std::move(onClicked),
                               std::move(onReward));
  return ShowAd(placement, id);
}

void AdManager::RegisterInterstitialListener(std::function<void()> onOpened,
                                             std::function<void()> onClosedAd,
                                             std::function<void()> onClicked,
                                             std::function<void(int)> onReward) {
  onOpening = std::move(onOpened);
  onClosed = std::move(onClosedAd);
  onAdClicked = std::move(onClicked);
  onGetReward = std::move(onReward);
}

bool AdManager::ShowBanner(int /*bannerId*/) {
  if (!Bound("ShowBanner")) return false;
  // A back end that throws costs only the banner: the failure is logged and reported as false.
  try {
    return mediation->ShowBanner();
  } catch (const std::exception& e) {
    Log().Error(std::string("AdManager: showing the banner failed: ") + e.what());
  } catch (...) {
    Log().Error("AdManager: showing the banner failed");
  }
  return false;
}

bool AdManager::HideBanner(int /*bannerId*/) {
  // True is returned even without a back end, when Bound has only logged the call.
  if (Bound("HideBanner")) mediation->HideBanner();
  return true;
}

}  // namespace game
