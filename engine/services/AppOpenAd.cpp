/*
 * Shows one app-open ad: it claims the network's overlay, marks itself used, then reports shown,
 * impression and payment in that order.
 */
#include "services/AppOpenAd.h"

#include "services/HouseDisplayAds.h"

namespace engine {

AppOpenAd::AppOpenAd(HouseDisplayAds& network, std::string unitId)
    : network_(network), unitId_(std::move(unitId)) {}

void AppOpenAd::Show() {
  // A handler below may forget this ad; it lives until Show returns.
  const std::shared_ptr<AppOpenAd> self = shared_from_this();
  // shown_ is tested first, so a used ad does not ask the network for the overlay again.
  if (shown_ || !network_.OpenAppOpenOverlay(self)) {
    if (onFailedToShow) {
      onFailedToShow(shown_ ? "the ad was already shown" : "another ad is on screen");
    }
    return;
  }
  shown_ = true;
  const AdImpression imp = network_.MakeImpression("app_open", "app_open");
  if (onShown) onShown();
  if (onImpression) onImpression();
  if (onPaid && imp.revenue) onPaid(*imp.revenue, "USD");
}

}  // namespace engine
