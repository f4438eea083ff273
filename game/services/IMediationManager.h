#pragma once

#include <string>

namespace game {

// The exchangeable back end of the ad facade. Implemented by a component on the facade object's
// first child; AdManager::Init finds it there.
class IMediationManager {
 public:
  virtual ~IMediationManager() = default;
  virtual void Init() = 0;
  virtual bool IsLoadInterstitialAd() = 0;
  virtual void LoadInterstitialAd() = 0;
  virtual void ShowInterstitialAd(const std::string& placement) = 0;
  virtual bool IsLoadRewardedAd() = 0;
  virtual void ShowRewardedAd(const std::string& placement) = 0;
  virtual void HideBanner() = 0;
  // True when a loaded banner was displayed.
  virtual bool ShowBanner() = 0;
};

}  // namespace game
