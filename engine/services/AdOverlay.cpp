/*
 * Keeps the clock of one full-screen ad: Advance moves elapsed_ up for the close lock and
 * remaining_ down for the reward, and the progress and text queries are worked out from those two.
 */
#include "services/AdOverlay.h"

#include <cmath>

namespace engine {

namespace {
// Rounds up, so 4.2 seconds left reads 5 and the text does not show 0 while time is left.
std::string WholeSeconds(float seconds) {
  return std::to_string(static_cast<int>(std::ceil(seconds)));
}
}  // namespace

AdOverlay::AdOverlay(Kind kind, std::string placement, float countdownSeconds, bool consent,
                     float lockedSeconds)
    : kind_(kind),
      placement_(std::move(placement)),
      length_(kind == Kind::RewardedVideo && countdownSeconds > 0.0f ? countdownSeconds : 0.0f),
      remaining_(length_),
      locked_(kind == Kind::Interstitial && lockedSeconds > 0.0f ? lockedSeconds : 0.0f),
      consent_(consent) {}

float AdOverlay::Progress() const {
  if (!HasCountdown()) return 0.0f;
  if (finished_ || length_ <= 0.0f) return 1.0f;
  return 1.0f - remaining_ / length_;
}

bool AdOverlay::Advance(float seconds) {
  // The negated test also rejects NaN, which would otherwise stay in both counters for good.
  if (!(seconds > 0.0f)) return false;
  elapsed_ += seconds;
  if (!HasCountdown() || finished_) return false;
  remaining_ -= seconds;
  if (remaining_ > 0.0f) return false;
  remaining_ = 0.0f;
  finished_ = true;
  return true;
}

std::string AdOverlay::CountdownText() const {
  if (HasCountdown()) return finished_ ? "Reward earned" : "Reward in " + WholeSeconds(remaining_);
  if (!CanClose()) return "Close in " + WholeSeconds(locked_ - elapsed_);
  return {};
}

std::string AdOverlay::ConsentText() const {
  return consent_ ? "Personalised ads" : "Non-personalised ads";
}

}  // namespace engine
