#pragma once

#include <functional>
#include <vector>

#include "tween/TweenCore.h"

namespace engine {

// A timeline of tweens and callbacks. The sequence's own time drives its children: each child
// is moved to (sequence time − its place), clamped to its span, so children follow the
// sequence forwards, backwards (yoyo) and back to the start (restart loops). Entries are fixed
// once the sequence has started; at equal times they run in the order they were added.
// Callbacks run when forward time passes their place (also when it lands on it), never when a
// yoyo plays the sequence backwards.
class SequenceCore final : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  void Add(double at, TweenCore& child);
  void AddCallback(double at, std::function<void()> callback);
  void AddInterval(double seconds);
  double End() const { return end_; }
  double LastStart() const { return lastStart_; }
  bool Locked() const { return locked_; }

  std::size_t ChildCount() const override { return children_.size(); }
  TweenCore* Child(std::size_t index) const override { return children_[index]; }

 protected:
  void Capture() override;
  void ApplyFraction(float eased) override { GotoLocal(static_cast<double>(eased) * duration); }
  void CrossCycle(bool endedForward, bool restart) override;

 private:
  struct Entry {
    double at = 0.0;
    TweenCore* tween = nullptr;  // owned by the registry; lives as long as this sequence
    std::function<void()> callback;
  };
  void GotoLocal(double local);
  void Grow(double end);

  std::vector<Entry> entries_;
  std::vector<TweenCore*> children_;
  double end_ = 0.0;
  double lastStart_ = 0.0;
  double last_ = -1.0;  // below 0: nothing played yet, so callbacks placed at 0 are still due
  bool locked_ = false;
};

}  // namespace engine
