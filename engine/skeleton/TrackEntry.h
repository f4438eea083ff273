#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Animation;

// One animation set on a track: a small handle the caller may keep (shared_ptr) to attach
// completion handlers or read progress.
//
// Completion contract:
// - A one-shot entry completes once, on the update in which its time reaches the animation's
//   duration. It then stays on the track holding its last frame (AnimationName is unchanged)
//   until something else is set or the track is cleared.
// - A looping entry completes at the end of every loop, once per loop boundary crossed (a
//   zero-length looping animation completes once per update).
// - An entry that is replaced (SetAnimation, ClearTracks, a data swap) before it completes never
//   completes; its handlers are dropped.
// Handlers run inside the owning SkeletonAnimation's Update, in the order they were added; a
// handler may set the next animation on the same component; the handlers of one completion all
// run even if an earlier one replaced the entry.
class TrackEntry {
 public:
  TrackEntry(const Animation& animation, bool loop);

  const std::string& AnimationName() const { return name_; }
  bool Loop() const { return loop_; }
  float Duration() const { return duration_; }
  // Seconds the entry has played (scaled time).
  float TrackTime() const { return trackTime_; }
  // Where in the animation the pose is: wrapped for a loop, held at the end for a one-shot.
  float AnimationTime() const;
  bool IsComplete() const { return completed_; }
  bool WasReplaced() const { return replaced_; }

  // Adds a handler for the completion described above. Returns the entry for chaining.
  TrackEntry& Complete(std::function<void()> handler);

 private:
  friend class SkeletonAnimation;

  // Moves the entry on; returns how many completions this step produced.
  int Advance(float seconds);
  void NotifyComplete();
  void Replace();
  const Animation* CurrentAnimation() const { return animation_; }

  const Animation* animation_;  // null once replaced: the data may be gone
  std::string name_;
  bool loop_;
  float duration_;
  float trackTime_ = 0.0f;
  bool completed_ = false;
  bool replaced_ = false;
  std::vector<std::function<void()>> handlers_;
};

}  // namespace engine
