#include "services/AdOverlay.h"

#include <cmath>

namespace engine {

AdOverlay::AdOverlay(Kind kind, std::string placement, float countdownSeconds, bool consent)
    : kind_(kind),
      placement_(std::move(placement)),
      remaining_(kind == Kind::RewardedVideo && countdownSeconds > 0.0f ? countdownSeconds : 0.0f),
      consent_(consent) {}

bool AdOverlay::Advance(float seconds) {
  if (!HasCountdown() || finished_ || !(seconds > 0.0f)) return false;
  remaining_ -= seconds;
  if (remaining_ > 0.0f) return false;
  remaining_ = 0.0f;
  finished_ = true;
  return true;
}

std::string AdOverlay::CountdownText() const {
  if (!HasCountdown()) return {};
  if (finished_) return "Reward earned";
  return "Reward in " + std::to_string(static_cast<int>(std::ceil(remaining_)));
}

std::string AdOverlay::ConsentText() const {
  return consent_ ? "Personalised ads" : "Non-personalised ads";
}

}  // namespace engine
