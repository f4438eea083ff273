#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/Math.h"
#include "tween/TweenCore.h"
#include "tween/TweenRegistry.h"

namespace engine {

// A tween of one value read and written through a getter and a setter (float, Vec3 or Color).
// With `relative` the end is an amount added to the start value.
template <class T>
class ValueTween final : public TweenCore {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  // A new tween in the storage of one of the registry's spares of this kind, or freshly
  // allocated without one. Made anew in place, every field starts as a new tween's would.
  static std::unique_ptr<TweenCore> Make(TweenRegistry& registry, std::function<T()> getter,
                                         std::function<void(T)> setter, T end) {
    std::unique_ptr<TweenCore> spare = registry.TakeSpare(Kind());
    if (spare == nullptr) {
      return std::make_unique<ValueTween>(std::move(getter), std::move(setter), end);
    }
    auto* storage = static_cast<ValueTween*>(spare.release());
    std::destroy_at(storage);
    return std::unique_ptr<TweenCore>(
        std::construct_at(storage, std::move(getter), std::move(setter), end));
  }
  static constexpr int Kind() {
    if constexpr (std::is_same_v<T, float>) return 1;
    if constexpr (std::is_same_v<T, Vec3>) return 2;
    return 3;
  }
  int SpareKind() const override { return Kind(); }
  void DropHeld() override {
    TweenCore::DropHeld();
    getter_ = nullptr;
    setter_ = nullptr;
  }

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
