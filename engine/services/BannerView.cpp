/*
 * Tracks one banner's loading and visibility and reports an impression when a loaded banner comes
 * on screen. That report comes from Finish or from Show, depending on whether the ad or the
 * visibility came last. Handlers may destroy the view, so they are copied before the call and
 * alive_ is checked before members are used again.
 */
#include "services/BannerView.h"

#include "services/HouseDisplayAds.h"

namespace engine {

BannerView::BannerView(HouseDisplayAds& network, std::string unitId)
    : network_(network), unitId_(std::move(unitId)) {}

BannerView::~BannerView() = default;

void BannerView::LoadAd(std::map<std::string, std::string> extras) {
  extras_ = std::move(extras);
  loading_ = true;
  // Cleared at once, so OnScreen is false until the new answer arrives.
  loaded_ = false;
  const std::uint64_t request = ++request_;
  std::weak_ptr<int> alive = alive_;
  network_.ScheduleLoad([this, alive, request](bool filled) {
    // Dropped when the view is gone or a newer request replaced this one.
    if (alive.expired() || request != request_) return;
    Finish(filled);
  });
}

void BannerView::Finish(bool filled) {
  loading_ = false;
  loaded_ = filled;
  if (!filled) {
    // Copied: the handler may destroy this view.
    if (auto failed = onLoadFailed) failed(network_.Initialized() ? "no fill" : "not initialised");
    return;
  }
  std::weak_ptr<int> alive = alive_;
  if (auto loaded = onLoaded) loaded();
  if (!alive.expired() && OnScreen()) ReportImpression();
}

void BannerView::Show() {
  // Worked out before visible_ changes, so showing a banner already on screen reports no second
  // impression.
  const bool appears = !OnScreen() && loaded_;
  visible_ = true;
  if (appears) ReportImpression();
}

void BannerView::Hide() {
  visible_ = false;
}

void BannerView::ReportImpression() {
  const AdImpression imp = network_.MakeImpression("banner", "banner");
  std::weak_ptr<int> alive = alive_;
  if (auto impression = onImpression) impression();
  if (alive.expired()) return;
  if (auto paid = onPaid; paid && imp.revenue) paid(*imp.revenue, "USD");
}

}  // namespace engine
