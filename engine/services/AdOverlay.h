#pragma once

#include <string>

namespace engine {

// A full-screen house advertisement while it is on screen: what the overlay view draws and what
// the close button acts on. A rewarded video counts down in real seconds and earns its reward
// only when the countdown runs to its end; its close button works at every moment (closing early
// simply earns nothing). An interstitial can be closed once `lockedSeconds` have passed; an
// app-open ad at once. Time only passes through Advance, so a paused app stops the clock.
class AdOverlay {
 public:
  enum class Kind { Interstitial, RewardedVideo, AppOpen };

  AdOverlay(Kind kind, std::string placement, float countdownSeconds, bool consent,
            float lockedSeconds = 0.0f);

  Kind GetKind() const { return kind_; }
  const std::string& Placement() const { return placement_; }
  bool Consent() const { return consent_; }
  bool HasCountdown() const { return kind_ == Kind::RewardedVideo; }
  float RemainingSeconds() const { return remaining_; }
  bool CountdownFinished() const { return finished_; }
  float ElapsedSeconds() const { return elapsed_; }
  bool CanClose() const { return elapsed_ >= locked_; }
  // How much of the video has played, 0..1 (0 without a countdown).
  float Progress() const;

  // Advances the ad's clock by real seconds; true only on the call in which a rewarded
  // countdown reaches its end.
  bool Advance(float seconds);

  // The texts the view shows: the countdown ("Reward in 5" counting whole seconds up,
  // "Reward earned" at the end; "Close in 3" while an interstitial is locked; empty otherwise),
  // the consent note for the corner.
  std::string CountdownText() const;
  std::string ConsentText() const;

 private:
  Kind kind_;
  std::string placement_;
  float length_;
  float remaining_;
  float locked_;
  float elapsed_ = 0.0f;
  bool consent_;
  bool finished_ = false;
};

}  // namespace engine
