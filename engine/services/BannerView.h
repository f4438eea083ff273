#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class HouseDisplayAds;

// A bottom banner of the display network. A view loads one advertisement per LoadAd; loading
// again in the same view restarts the request (an answer to the earlier one is dropped).
// Events arrive on the main thread; none arrives after the view is destroyed.
class BannerView {
 public:
  BannerView(HouseDisplayAds& network, std::string unitId);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  // `extras` travel with the request (for example "collapsible" → "bottom").
  void LoadAd(std::map<std::string, std::string> extras);
  void Show();
  void Hide();

  const std::string& UnitId() const { return unitId_; }
  bool IsLoading() const { return loading_; }
  bool HasLoadedAd() const { return loaded_; }
  bool Visible() const { return visible_; }
  bool OnScreen() const { return visible_ && loaded_; }
  const std::map<std::string, std::string>& Extras() const { return extras_; }

  std::function<void()> onLoaded;
  std::function<void(const std::string& reason)> onLoadFailed;
  std::function<void(double value, const std::string& currency)> onPaid;
  std::function<void()> onImpression;
  std::function<void()> onClicked;
  std::function<void()> onFullScreenOpened;
  std::function<void()> onFullScreenClosed;

 private:
  void Finish(bool filled);
  void ReportImpression();

  HouseDisplayAds& network_;
  std::string unitId_;
  std::map<std::string, std::string> extras_;
  bool loading_ = false;
  bool loaded_ = false;
  bool visible_ = true;
  std::uint64_t request_ = 0;
  // Watched by the network's pending answers: a destroyed view hears nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
