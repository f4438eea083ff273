#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EngineSystem.h"
#include "services/AdImpression.h"
#include "services/AdOverlay.h"
#include "services/AppState.h"
#include "services/DelayedCalls.h"
#include "services/HouseAdSettings.h"

namespace engine {

class AppOpenAd;
class Logger;
class Random;
struct Time;

// The simulated display advertising network: app-open advertisements, collapsible bottom
// banners (BannerView) and the app's foreground / background notifications. Loads take
// `loadSeconds` of real time and are filled with `fillRate` (seeded random numbers). The
// platform layer (window focus, tests) reports app state through NotifyAppState.
class HouseDisplayAds : public EngineSystem {
 public:
  using LoadedAppOpen =
      std::function<void(std::shared_ptr<AppOpenAd> ad, const std::string& error)>;
  using AppStateListener = std::function<void(AppState)>;

  HouseDisplayAds(Logger& log, const Time& time, Random& rng, HouseAdSettings settings = {});

  HouseAdSettings& Settings() { return settings_; }
  Logger& Log() { return log_; }

  // Completes at the start of the next frame; a second call completes as well.
  void Initialize(std::function<void()> done);
  bool Initialized() const { return initialized_; }

  // Exactly one of `ad` / `error` is set when `done` runs.
  void LoadAppOpenAd(const std::string& unitId, LoadedAppOpen done);

  int SubscribeAppState(AppStateListener listener);
  void UnsubscribeAppState(int id);
  void NotifyAppState(AppState state);

  const AdOverlay* Overlay() const { return overlay_.get(); }
  void CloseOverlay();

  void BeginFrame() override;

  // Used by AppOpenAd and BannerView.
  bool OpenAppOpenOverlay(std::shared_ptr<AppOpenAd> ad);
  DelayedCalls::Id ScheduleLoad(std::function<void(bool filled)> answer);
  AdImpression MakeImpression(const std::string& adUnit, const std::string& placement);

 private:
  Logger& log_;
  const Time& time_;
  Random& rng_;
  HouseAdSettings settings_;
  bool initialized_ = false;
  DelayedCalls pending_;
  std::unique_ptr<AdOverlay> overlay_;
  std::shared_ptr<AppOpenAd> showing_;
  std::vector<std::pair<int, AppStateListener>> appStateListeners_;
  int nextListenerId_ = 1;
};

}  // namespace engine
