#pragma once

#include <optional>
#include <string>

namespace engine {

// What a shown advertisement reports for revenue tracking. The house networks make the revenue
// up (a small random amount) so the revenue path runs end to end without a real network.
struct AdImpression {
  std::string adNetwork;     // who served it ("house")
  std::string adUnit;        // the format: "rewarded_video", "interstitial", "banner", "app_open"
  std::string instanceName;  // which creative
  std::string placement;
  std::string countryCode;
  std::optional<double> revenue;  // US dollars
};

}  // namespace engine
