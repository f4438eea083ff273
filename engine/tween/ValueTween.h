#pragma once

#include <functional>
#include <utility>

#include "core/Math.h"
#include "tween/TweenCore.h"

namespace engine {

// A tween of one value read and written through a getter and a setter (float, Vec3 or Color).
// With `relative` the end is an amount added to the start value.
template <class T>
class ValueTween final : public TweenCore {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

 protected:
  void Capture() override {
    start_ = getter_ ? getter_() : T{};
    to_ = relative ? Plus(start_, end_) : end_;
  }
  void ApplyFraction(float eased) override {
    if (setter_) setter_(Lerp(start_, to_, eased));
  }

 private:
  static float Plus(float a, float b) { return a + b; }
  static Vec3 Plus(Vec3 a, Vec3 b) { return a + b; }
  static Color Plus(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T end_;
  T start_{};
  T to_{};
};

}  // namespace engine
