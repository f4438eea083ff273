#pragma once

#include <memory>
#include <string>

#include "core/EngineSystem.h"
#include "services/AdOverlay.h"
#include "services/DelayedCalls.h"
#include "services/HouseAdSettings.h"

namespace engine {

class HouseAdListener;
class Logger;
class Random;
struct Time;

// The simulated mediation network ("house ads"): rewarded videos, interstitials and a bottom
// banner. Loads take `loadSeconds` of the loop's real time and are filled with `fillRate`,
// decided by the engine's seeded random numbers. Interstitials load on request; rewarded videos
// load by themselves once the network is initialised and again after every show, retrying
// after a failed load. A show puts an AdOverlay on screen until CloseOverlay; one overlay at a
// time. Until Init has completed every load fails. The application key is kept but not needed.
class HouseAdNetwork : public EngineSystem {
 public:
  HouseAdNetwork(Logger& log, const Time& time, Random& rng, HouseAdSettings settings = {});

  HouseAdSettings& Settings() { return settings_; }
  // Not owned; clear it (nullptr) before the listener goes away.
  void SetListener(HouseAdListener* listener) { listener_ = listener; }

  // Initialisation completes at the start of the next frame (OnInitialised).
  void Init(std::string appKey, bool consent);
  bool Initialised() const { return initialised_; }
  const std::string& AppKey() const { return appKey_; }
  void SetConsent(bool consent) { consent_ = consent; }
  bool Consent() const { return consent_; }
  // While paused (app in the background) a rewarded countdown stands still.
  void SetPaused(bool paused) { paused_ = paused; }
  bool Paused() const { return paused_; }

  void LoadInterstitial();
  bool IsInterstitialReady() const { return interstitial_ == LoadState::Ready; }
  void ShowInterstitial(const std::string& placement);

  bool IsRewardedVideoAvailable() const { return rewarded_ == LoadState::Ready; }
  void ShowRewardedVideo(const std::string& placement);

  void LoadBanner();
  void DisplayBanner();
  void HideBanner();
  bool IsBannerLoaded() const { return banner_ == LoadState::Ready; }
  // A loaded banner that is displayed: what the screen draws at its bottom edge.
  bool IsBannerOnScreen() const { return bannerDisplayed_ && IsBannerLoaded(); }

  // The full-screen advertisement on screen, or nullptr.
  const AdOverlay* Overlay() const { return overlay_.get(); }
  // The overlay's close button. A rewarded video closed before its countdown ended earns
  // nothing; an interstitial stays until its lock has run out.
  void CloseOverlay();

  // Delivers completed loads, then advances the overlay's clock by the frame's real time.
  void BeginFrame() override;

 private:
  enum class LoadState { None, Loading, Ready };

  // Loads asked for by the game (interstitial, banner): one request at a time per format.
  void LoadOnRequest(LoadState& state, void (HouseAdListener::*loaded)(),
                     void (HouseAdListener::*failed)(const std::string&));
  void StartRewardedLoad();
  bool OpenOverlay(AdOverlay::Kind kind, const std::string& placement);

  Logger& log_;
  const Time& time_;
  Random& rng_;
  HouseAdSettings settings_;
  HouseAdListener* listener_ = nullptr;
  std::string appKey_;
  bool consent_ = false;
  bool initialised_ = false;
  bool initRequested_ = false;
  bool paused_ = false;
  LoadState interstitial_ = LoadState::None;
  LoadState rewarded_ = LoadState::None;
  LoadState banner_ = LoadState::None;
  bool bannerDisplayed_ = false;
  std::unique_ptr<AdOverlay> overlay_;
  DelayedCalls pending_;
};

}  // namespace engine
