#pragma once

#include <string>

namespace engine {

// A full-screen house advertisement while it is on screen: what the overlay view draws and what
// the close button acts on. Interstitials and app-open ads have no countdown; a rewarded video
// counts down in real seconds and earns its reward only when the countdown runs to its end.
// The close button works at every moment: closing early simply earns nothing.
class AdOverlay {
 public:
  enum class Kind { Interstitial, RewardedVideo, AppOpen };

  AdOverlay(Kind kind, std::string placement, float countdownSeconds, bool consent);

  Kind GetKind() const { return kind_; }
  const std::string& Placement() const { return placement_; }
  bool Consent() const { return consent_; }
  bool HasCountdown() const { return kind_ == Kind::RewardedVideo; }
  float RemainingSeconds() const { return remaining_; }
  bool CountdownFinished() const { return finished_; }

  // Advances the countdown by real seconds; true only on the call in which it reaches its end.
  bool Advance(float seconds);

  // The texts the view shows: the countdown ("Reward in 5" counting whole seconds up,
  // "Reward earned" at the end, empty without a countdown), the consent note for the corner.
  std::string CountdownText() const;
  std::string ConsentText() const;

 private:
  Kind kind_;
  std::string placement_;
  float remaining_;
  bool consent_;
  bool finished_ = false;
};

}  // namespace engine
