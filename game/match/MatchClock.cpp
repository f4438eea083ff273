/*
 * Compares the match timer with the heard song and returns a bounded correction for one tick.
 */
#include "match/MatchClock.h"

#include <algorithm>
#include <cmath>

namespace game {

double MatchClock::Target(double heardNow, double tickLag, float offsetSeconds) {
  return heardNow - std::max(0.0, tickLag) - static_cast<double>(offsetSeconds);
}

float MatchClock::Correction(float timer, double target, float tick) {
  const auto error = static_cast<float>(target - static_cast<double>(timer));
  if (!std::isfinite(error) || std::fabs(error) <= kDeadBand) return 0.0f;
  // With a 0.02 s tick, an error of 0.1 s is cut from 0.05 to 0.02, and -0.1 s from -0.05 to
  // -0.01.
  return std::clamp(error * kGain, -0.5f * tick, tick);
}

}  // namespace game
