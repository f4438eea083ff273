#pragma once

#include <string>

namespace engine {

// How the house advertising networks behave. A fill rate of 0 makes every load fail ("no fill"),
// so "no video ready" can be reproduced at will; 1 fills every request.
struct HouseAdSettings {
  float fillRate = 1.0f;
  float loadSeconds = 1.0f;              // real seconds from request to loaded / failed
  float rewardedSeconds = 15.0f;         // length of a rewarded video's countdown
  float interstitialLockSeconds = 0.0f;  // how long an interstitial stays before it can be closed
  // The network's own retry of rewarded videos after a failed load (it loads them by itself).
  float rewardedRetrySeconds = 10.0f;
  double minRevenue = 0.0005;  // made-up revenue per impression, US dollars
  double maxRevenue = 0.02;
  std::string countryCode = "ZZ";  // no location is known: the "unknown" code
};

}  // namespace engine
