/*
 * Turns elapsed time into a cycle and an eased fraction, then lets the subclass apply it.
 * GotoElapsed captures start values on first arrival, closes the cycle being left, applies the
 * value and then runs the callbacks. Subclass hooks and callbacks may kill the tween, so killed is
 * tested again after them.
 */
#include "tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Delay 0.5, duration 2 and 3 loops give 6.5.
double TweenCore::Span() const {
  const double cycles = duration > 0.0f ? static_cast<double>(duration) * std::max(loops, 1) : 0.0;
  return static_cast<double>(delay) + cycles;
}

bool TweenCore::GotoElapsed(double to) {
  if (killed) return true;
  const double prev = elapsed;
  elapsed = to;
  const double pos = to - static_cast<double>(delay);
  const auto forwardCycle = [this](std::int64_t c) {
    return loopType == LoopType::Restart || c % 2 == 0;
  };
  if (pos < 0.0) {
    // Only a sequence moves a tween backwards: rewound before its start, it shows its start.
    if (started_ && prev - static_cast<double>(delay) >= 0.0) {
      cycle_ = 0;
      // Lets a tween rewound by its sequence complete again when replayed.
      completeFired_ = false;
      ApplyFraction(EaseValue(ease, 0.0f));
      if (!killed && onUpdate) onUpdate();
    }
    return false;
  }
  if (!started_) {
    started_ = true;
    Capture();
    if (killed) return true;
  }
  // With duration 2 and 3 loops, pos 5 is cycle 2 at 1 second, raw 0.5; pos 7 stays in cycle 2 at
  // raw 1 instead of opening a fourth cycle.
  std::int64_t cycle = 0;
  double inCycle = 0.0;
  bool atEnd = false;
  if (duration <= 0.0f) {
    atEnd = true;
  } else if (loops >= 0 && pos >= static_cast<double>(duration) * std::max(loops, 1)) {
    atEnd = true;
    cycle = std::max(loops, 1) - 1;
    inCycle = duration;
  } else {
    cycle = static_cast<std::int64_t>(std::floor(pos / duration));
    inCycle = pos - static_cast<double>(cycle) * duration;
  }
  if (cycle_ >= 0 && cycle > cycle_) {
    CrossCycle(forwardCycle(cycle_), loopType == LoopType::Restart);
    if (killed) return true;
  }
  cycle_ = cycle;
  float raw = duration <= 0.0f ? 1.0f : static_cast<float>(inCycle / duration);
  if (!forwardCycle(cycle)) raw = 1.0f - raw;
  ApplyFraction(EaseValue(ease, raw));
  if (killed) return true;
  if (onUpdate) onUpdate();
  if (killed) return true;
  if (!atEnd) {
    completeFired_ = false;
  } else if (!completeFired_) {
    completeFired_ = true;
    if (onComplete) onComplete();
  }
  return atEnd;
}

void TweenCore::Finish() {
  if (killed) return;
  if (!Endless()) {
    // Taking the larger value keeps Finish from moving time backwards.
    GotoElapsed(std::max(Span(), elapsed));
    return;
  }
  if (!started_) {
    started_ = true;
    Capture();
    if (killed) return;
  }
  // An odd yoyo cycle ends at the start value, fraction 0; a tween that has not played yet counts
  // as forward.
  const bool forward = loopType == LoopType::Restart || cycle_ <= 0 || cycle_ % 2 == 0;
  ApplyFraction(EaseValue(ease, forward ? 1.0f : 0.0f));
  if (!killed && onUpdate) onUpdate();
  if (!killed && onComplete) onComplete();
}

}  // namespace engine
