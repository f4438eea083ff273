#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class HouseDisplayAds;

// A loaded app-open advertisement of the display network, always held by shared_ptr. Set the event
// slots before Show; they are called on the main thread (shown and impression inside Show, closed
// inside the overlay's close). A handler may drop its reference to the ad: the network keeps it
// alive until the event has been delivered.
class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
 public:
  AppOpenAd(HouseDisplayAds& network, std::string unitId);

  const std::string& UnitId() const { return unitId_; }
  // Shows it full screen; an ad can be shown once. A second show, or one while another
  // advertisement is on screen, reports onFailedToShow.
  void Show();
  bool Shown() const { return shown_; }

  std::function<void()> onShown;
  std::function<void()> onClosed;
  std::function<void(const std::string& reason)> onFailedToShow;
  std::function<void()> onImpression;
  std::function<void(double value, const std::string& currency)> onPaid;

 private:
  HouseDisplayAds& network_;
  std::string unitId_;
  bool shown_ = false;
};

}  // namespace engine
