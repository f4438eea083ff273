/*
 * Plays an ad network on the loop's clock. Requests put their answers into pending_; BeginFrame
 * runs those that are due and then advances the open overlay. A format goes from None through
 * Loading to Ready, and showing an interstitial or a rewarded video uses it up. Those two share
 * the single overlay_, so one blocks the other. Rewarded videos load by themselves after
 * initialisation, after a close and after a failed fill, while interstitials and banners load on
 * request.
 */
#include "services/HouseAdNetwork.h"

#include "core/Logger.h"
#include "core/Random.h"
#include "core/Time.h"
#include "services/HouseAdListener.h"
#include "services/HouseAdRolls.h"

namespace engine {

namespace {
constexpr const char* kNoFill = "no fill";
constexpr const char* kNotInitialised = "the network is not initialised";
}  // namespace

HouseAdNetwork::HouseAdNetwork(Logger& log, const Time& time, Random& rng, HouseAdSettings settings)
    : log_(log), time_(time), rng_(rng), settings_(std::move(settings)) {}

void HouseAdNetwork::Init(std::string appKey, bool consent) {
  appKey_ = std::move(appKey);
  consent_ = consent;
  // A repeated call still updates the key and the consent, but initialisation is scheduled once.
  if (initRequested_) return;
  initRequested_ = true;
  log_.Info(std::string("House ads: initialising (consent ") + (consent ? "given" : "refused") +
            ")");
  // Due now, yet run from the next RunDue, so OnInitialised does not arrive inside Init.
  pending_.Schedule(time_.realtimeExact, [this] {
    initialised_ = true;
    if (listener_) listener_->OnInitialised();
    StartRewardedLoad();
  });
}

void HouseAdNetwork::LoadInterstitial() {
  LoadOnRequest(interstitial_, &HouseAdListener::OnInterstitialReady,
                &HouseAdListener::OnInterstitialLoadFailed);
}

void HouseAdNetwork::LoadOnRequest(LoadState& state, void (HouseAdListener::*loaded)(),
                                   void (HouseAdListener::*failed)(const std::string&)) {
  // A request while an ad is loading or ready is dropped without a callback.
  if (state != LoadState::None) return;
  state = LoadState::Loading;
  // state is captured by reference, so callers must pass a member such as interstitial_ that lives
  // as long as pending_, not a local.
  pending_.Schedule(time_.realtimeExact + settings_.loadSeconds, [this, &state, loaded, failed] {
    const bool filled = initialised_ && RollFill(rng_, settings_);
    // Set before the callback, so a failure handler may request again at once.
    state = filled ? LoadState::Ready : LoadState::None;
    if (!listener_) return;
    if (filled) {
      (listener_->*loaded)();
    } else {
      (listener_->*failed)(initialised_ ? kNoFill : kNotInitialised);
    }
  });
}

void HouseAdNetwork::StartRewardedLoad() {
  if (rewarded_ != LoadState::None) return;
  rewarded_ = LoadState::Loading;
  pending_.Schedule(time_.realtimeExact + settings_.loadSeconds, [this] {
    if (RollFill(rng_, settings_)) {
      rewarded_ = LoadState::Ready;
      if (listener_) listener_->OnRewardedAvailabilityChanged(true);
      return;
    }
    rewarded_ = LoadState::None;
    if (listener_) listener_->OnRewardedLoadFailed(kNoFill);
    // The retry wait comes before the load's own delay: with 5 and 1 seconds, for example, the
    // next answer is due about 6 seconds after this one.
    pending_.Schedule(time_.realtimeExact + settings_.rewardedRetrySeconds,
                      [this] { StartRewardedLoad(); });
  });
}

bool HouseAdNetwork::OpenOverlay(AdOverlay::Kind kind, const std::string& placement) {
  if (overlay_) return false;
  overlay_ = std::make_unique<AdOverlay>(kind, placement, settings_.rewardedSeconds, consent_,
                                         settings_.interstitialLockSeconds);
  return true;
}

void HouseAdNetwork::ShowInterstitial(const std::string& placement) {
  // OpenOverlay has a side effect, so readiness is tested first; if the screen is taken, the ad
  // stays Ready for a later call.
  if (!IsInterstitialReady() || !OpenOverlay(AdOverlay::Kind::Interstitial, placement)) {
    if (listener_)
      listener_->OnInterstitialShowFailed(overlay_ ? "another ad is on screen" : "no ad ready");
    return;
  }
  interstitial_ = LoadState::None;
  log_.Info("House ads: interstitial shown at " + placement);
  if (!listener_) return;
  listener_->OnInterstitialOpened();
  // Read again after the event, as a handler may have changed listener_.
  if (listener_)
    listener_->OnImpression(MakeImpression(rng_, settings_, "interstitial", placement));
}

void HouseAdNetwork::ShowRewardedVideo(const std::string& placement) {
  if (!IsRewardedVideoAvailable() || !OpenOverlay(AdOverlay::Kind::RewardedVideo, placement)) {
    if (listener_)
      listener_->OnRewardedShowFailed(overlay_ ? "another ad is on screen" : "no video ready");
    return;
  }
  // The next load starts in CloseOverlay, not here, so no new video is requested while this one
  // plays.
  rewarded_ = LoadState::None;
  log_.Info("House ads: rewarded video shown at " + placement);
  if (!listener_) return;
  listener_->OnRewardedAvailabilityChanged(false);
  if (listener_) listener_->OnRewardedOpened();
  if (listener_) {
    listener_->OnImpression(MakeImpression(rng_, settings_, "rewarded_video", placement));
  }
}

void HouseAdNetwork::CloseOverlay() {
  if (!overlay_) return;
  if (!overlay_->CanClose()) {
    log_.Info("House ads: the interstitial cannot be closed yet");
    return;
  }
  // Taken off screen before anyone hears of it, so a handler may show the next one at once.
  const std::unique_ptr<AdOverlay> closed = std::move(overlay_);
  if (closed->GetKind() == AdOverlay::Kind::RewardedVideo) {
    if (!closed->CountdownFinished())
      log_.Info("House ads: rewarded video closed early, no reward");
    if (listener_) listener_->OnRewardedClosed();
    StartRewardedLoad();
  } else if (listener_) {
    listener_->OnInterstitialClosed();
  }
}

void HouseAdNetwork::LoadBanner() {
  LoadOnRequest(banner_, &HouseAdListener::OnBannerLoaded, &HouseAdListener::OnBannerLoadFailed);
}

void HouseAdNetwork::DisplayBanner() {
  const bool appears = !IsBannerOnScreen() && IsBannerLoaded();
  bannerDisplayed_ = true;
  if (appears && listener_) {
    listener_->OnImpression(MakeImpression(rng_, settings_, "banner", "banner"));
  }
}

void HouseAdNetwork::HideBanner() {
  bannerDisplayed_ = false;
}

void HouseAdNetwork::BeginFrame() {
  pending_.RunDue(time_.realtimeExact);
  // While paused_ is set the ad's clock stands still, but the scheduled answers above still run.
  if (!overlay_ || paused_) return;
  if (overlay_->Advance(time_.unscaledDeltaTime)) {
    // Copied, because the handler may close the overlay and so destroy the string it was given.
    const std::string placement = overlay_->Placement();
    log_.Info("House ads: rewarded video watched to its end at " + placement);
    if (listener_) listener_->OnRewardedRewarded(placement);
  }
}

}  // namespace engine
