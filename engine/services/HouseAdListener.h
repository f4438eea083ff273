#pragma once

#include <string>

#include "services/AdImpression.h"

namespace engine {

// Events of the house mediation network, all delivered on the main thread: loads complete at the
// start of a frame, shows and closes inside the call that caused them, a reward at the start of
// the frame in which the countdown ran out.
class HouseAdListener {
 public:
  virtual ~HouseAdListener() = default;

  virtual void OnInitialised() {}

  virtual void OnInterstitialReady() {}
  virtual void OnInterstitialLoadFailed(const std::string& /*reason*/) {}
  virtual void OnInterstitialOpened() {}
  virtual void OnInterstitialShowFailed(const std::string& /*reason*/) {}
  virtual void OnInterstitialClosed() {}

  virtual void OnRewardedAvailabilityChanged(bool /*available*/) {}
  virtual void OnRewardedLoadFailed(const std::string& /*reason*/) {}
  virtual void OnRewardedOpened() {}
  virtual void OnRewardedShowFailed(const std::string& /*reason*/) {}
  virtual void OnRewardedRewarded(const std::string& /*placement*/) {}
  virtual void OnRewardedClosed() {}

  virtual void OnBannerLoaded() {}
  virtual void OnBannerLoadFailed(const std::string& /*reason*/) {}

  virtual void OnImpression(const AdImpression& /*impression*/) {}
};

}  // namespace engine
