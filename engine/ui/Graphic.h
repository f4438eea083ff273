#pragma once

#include "core/Component.h"
#include "core/Math.h"
#include "ui/IDrawable.h"

namespace engine {

class RectTransform;

// The part every visible widget shares: a colour, and whether it catches touches. A widget draws
// and catches over the RectTransform of its object (without one it does neither). One Graphic per
// object.
class Graphic : public Component, public IDrawable {
 public:
  Color color = Color::White();
  // Catches pointer and touch downs over its rectangle (also when fully transparent), hiding
  // whatever lies below from them; off lets them through.
  bool raycastTarget = true;

  RectTransform* Rect() const;
  // Active, enabled, catching, and `point` (canvas pixels) inside its rectangle.
  bool CatchesAt(Vec2 point) const;
};

}  // namespace engine
