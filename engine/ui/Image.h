#pragma once

#include <memory>

#include "assets/Sprite.h"
#include "ui/DrawList.h"
#include "ui/Graphic.h"

namespace engine {

// A sprite (or a plain colour without one) over the object's rectangle. With `type` Filled, only
// `fillAmount` of it shows (loading bars, radial timers).
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };

  std::shared_ptr<const Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;

  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  // Sizes the rectangle to the sprite's native pixels; nothing without a sprite or a rectangle.
  void SetNativeSize();

  void Collect(DrawList& list) const override;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
