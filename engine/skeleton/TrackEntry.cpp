/*
 * Keeps the clock of one playing animation. Advance adds time and returns how many completions
 * that step earned; running the handlers is a separate call, NotifyComplete. Name and duration are
 * copied at construction, so they stay readable after Replace clears the animation pointer.
 */
#include "skeleton/TrackEntry.h"

#include <cmath>

#include "skeleton/Animation.h"

namespace engine {

TrackEntry::TrackEntry(const Animation& animation, bool loop)
    : animation_(&animation), name_(animation.name), loop_(loop), duration_(animation.duration) {}

float TrackEntry::AnimationTime() const {
  if (duration_ <= 0.0f) return 0.0f;
  if (!loop_) return trackTime_ < duration_ ? trackTime_ : duration_;
  return std::fmod(trackTime_, duration_);
}

TrackEntry& TrackEntry::Complete(std::function<void()> handler) {
  if (handler && !replaced_) handlers_.push_back(std::move(handler));
  return *this;
}

int TrackEntry::Advance(float seconds) {
  const float before = trackTime_;
  trackTime_ += seconds > 0.0f ? seconds : 0.0f;
  if (!loop_) {
    // A zero-length one-shot completes on its first Advance, even with zero seconds.
    if (completed_ || trackTime_ < duration_) return 0;
    completed_ = true;
    return 1;
  }
  if (duration_ <= 0.0f) return 1;
  // Counting boundaries lets one long step complete several times: with duration 2, moving from
  // 1.5 to 6.5 gives 3 - 0 = 3.
  const auto loopsBefore = static_cast<long long>(std::floor(before / duration_));
  const auto loopsAfter = static_cast<long long>(std::floor(trackTime_ / duration_));
  return static_cast<int>(loopsAfter - loopsBefore);
}

void TrackEntry::NotifyComplete() {
  // A copy: a handler may replace this entry (dropping its handlers) or add another handler,
  // which then first hears the next completion.
  const auto handlers = handlers_;
  for (const auto& handler : handlers) handler();
}

void TrackEntry::Replace() {
  replaced_ = true;
  animation_ = nullptr;
  handlers_.clear();
}

}  // namespace engine
