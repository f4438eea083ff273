#pragma once

#include <cstdint>
#include <functional>

#include "tween/Ease.h"
#include "tween/TweenTarget.h"

namespace engine {

enum class LoopType {
  Restart,  // every cycle runs start → end
  Yoyo,     // odd cycles run back end → start
};

// The state of one tween or tween sequence, owned by the TweenRegistry. Time moves only through
// GotoElapsed, so a tween inside a sequence and a tween on its own share one timing model:
//   [delay][cycle 0][cycle 1]...  (cycles of `duration`, `loops` of them, -1 endless)
// Start values are read when the delay has passed for the first time, not at creation, so a
// tween that follows another in a sequence starts from where the first one left its target.
class TweenCore {
 public:
  TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;
  virtual ~TweenCore() = default;

  // Moves to `elapsed` seconds after creation (delay included) and applies the value there.
  // Calls OnUpdate when a value was applied, OnComplete when a forward move reaches the end of a
  // finite tween. Returns true when the tween is at its end. A callback that kills the tween
  // stops whatever would come after it.
  bool GotoElapsed(double elapsed);
  // Jumps to the end (the end of the current cycle for endless loops) with callbacks.
  void Finish();

  // Delay plus all cycles; endless loops count once (the most a sequence can schedule).
  double Span() const;
  bool Endless() const { return loops < 0; }
  // Tweens nested in this one (sequences), freed together with it.
  virtual std::size_t ChildCount() const { return 0; }
  virtual TweenCore* Child(std::size_t /*index*/) const { return nullptr; }
  // Tweens of a kind other than 0 are kept by the registry once freed and taken again for the
  // next tween of that kind, so playing notes' popups and bars allocates nothing. A kept tween
  // first drops everything it holds (callbacks, target), as a freed one would.
  virtual int SpareKind() const { return 0; }
  virtual void DropHeld() {
    target = TweenTarget{};
    onUpdate = nullptr;
    onComplete = nullptr;
  }

  std::uint64_t id = 0;
  std::uint64_t parent = 0;  // the sequence holding this one, 0 when it runs on its own
  std::int64_t createdFrame = 0;
  TweenTarget target;
  float duration = 0.0f;
  float delay = 0.0f;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  bool relative = false;
  bool paused = false;
  bool killed = false;
  double elapsed = 0.0;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

 protected:
  // Reads the start values (once, when the delay first passes).
  virtual void Capture() {}
  // Applies the eased fraction of one cycle (0 start, 1 end; may overshoot).
  virtual void ApplyFraction(float eased) = 0;
  // A forward move left a cycle (that ran forward or, in a yoyo, backward) for a later one.
  // Sequences finish the old cycle here so that callbacks and children on its tail are not
  // skipped, and rewind their children when the next cycle restarts.
  virtual void CrossCycle(bool endedForward, bool restart) {
    (void)endedForward;
    (void)restart;
  }

 private:
  bool started_ = false;
  bool completeFired_ = false;
  std::int64_t cycle_ = -1;
};

}  // namespace engine
