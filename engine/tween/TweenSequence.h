#pragma once

#include <functional>

#include "tween/Tween.h"

namespace engine {

// A handle to a tween sequence: a timeline of tweens, intervals and callbacks that plays as one
// tween (it has its own delay, loops, ease — Linear by default — callbacks and target). Fill it
// before its first step; tweens placed in it are driven by it and can't be killed on their own.
class TweenSequence : public Tween {
 public:
  TweenSequence() = default;
  using Tween::Tween;

  // At the current end of the sequence.
  TweenSequence& Append(const Tween& tween);
  // At the same time as the last tween or callback placed.
  TweenSequence& Join(const Tween& tween);
  // At `seconds` from the start of the sequence (the sequence grows if needed).
  TweenSequence& Insert(float seconds, const Tween& tween);
  TweenSequence& AppendInterval(float seconds);
  TweenSequence& AppendCallback(std::function<void()> callback);
  TweenSequence& InsertCallback(float seconds, std::function<void()> callback);

 private:
  void Place(double at, const Tween& tween);
};

}  // namespace engine
