/*
 * Simulates ad loading and showing by queueing answers on pending_, which BeginFrame runs once the
 * clock has reached their time. A filled load hands out an AppOpenAd; showing it takes the single
 * overlay slot until CloseOverlay frees it and tells the ad. App-state listeners are kept apart
 * from this, under ids.
 */
#include "services/HouseDisplayAds.h"

#include <algorithm>

#include "core/Logger.h"
#include "core/Time.h"
#include "services/AppOpenAd.h"
#include "services/HouseAdRolls.h"

namespace engine {

HouseDisplayAds::HouseDisplayAds(Logger& log, const Time& time, Random& rng,
                                 HouseAdSettings settings)
    : log_(log), time_(time), rng_(rng), settings_(std::move(settings)) {}

void HouseDisplayAds::Initialize(std::function<void()> done) {
  pending_.Schedule(time_.realtimeExact, [this, done = std::move(done)] {
    initialized_ = true;
    if (done) done();
  });
}

DelayedCalls::Id HouseDisplayAds::ScheduleLoad(std::function<void(bool filled)> answer) {
  // initialized_ and the fill roll are read when the answer falls due, so a load requested before
  // initialisation completes can still be filled. An uninitialised load draws no random number.
  return pending_.Schedule(
      time_.realtimeExact + settings_.loadSeconds,
      [this, answer = std::move(answer)] { answer(initialized_ && RollFill(rng_, settings_)); });
}

void HouseDisplayAds::LoadAppOpenAd(const std::string& unitId, LoadedAppOpen done) {
  ScheduleLoad([this, unitId, done = std::move(done)](bool filled) {
    if (!done) return;
    if (filled) {
      done(std::make_shared<AppOpenAd>(*this, unitId), {});
    } else {
      done(nullptr, initialized_ ? "no fill" : "the network is not initialised");
    }
  });
}

AdImpression HouseDisplayAds::MakeImpression(const std::string& adUnit,
                                             const std::string& placement) {
  return engine::MakeImpression(rng_, settings_, adUnit, placement);
}

bool HouseDisplayAds::OpenAppOpenOverlay(std::shared_ptr<AppOpenAd> ad) {
  if (overlay_) return false;
  overlay_ = std::make_unique<AdOverlay>(AdOverlay::Kind::AppOpen, "app_open", 0.0f, true);
  showing_ = std::move(ad);
  return true;
}

void HouseDisplayAds::CloseOverlay() {
  if (!overlay_) return;
  // The overlay is gone and showing_ is emptied before the handler runs, so onClosed may itself
  // open the next ad.
  overlay_.reset();
  // Kept alive through its own closed handler, which usually forgets it.
  const std::shared_ptr<AppOpenAd> ad = std::move(showing_);
  if (ad && ad->onClosed) ad->onClosed();
}

int HouseDisplayAds::SubscribeAppState(AppStateListener listener) {
  const int id = nextListenerId_++;
  appStateListeners_.emplace_back(id, std::move(listener));
  return id;
}

void HouseDisplayAds::UnsubscribeAppState(int id) {
  std::erase_if(appStateListeners_, [id](const auto& entry) { return entry.first == id; });
}

void HouseDisplayAds::NotifyAppState(AppState state) {
  // A listener may subscribe or unsubscribe while hearing of the change.
  const auto listeners = appStateListeners_;
  // A listener removed during this round is still called in it, because the copy holds it; one
  // added now waits for the next change.
  for (const auto& [id, listener] : listeners) {
    if (listener) listener(state);
  }
}

void HouseDisplayAds::BeginFrame() {
  pending_.RunDue(time_.realtimeExact);
}

}  // namespace engine
