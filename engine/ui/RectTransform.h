#pragma once

#include <array>

#include "core/Component.h"
#include "core/Math.h"

namespace engine {

// The rectangle of an interface object, in canvas pixels (the virtual 1920 x 1080 canvas, origin
// bottom-left, y up). The object's transform places the pivot; `size` and `pivot` (a fraction
// of the size, 0.5/0.5 is the centre) give the rectangle around it in the object's own space, so
// the object's rotation and scale turn and stretch it.
class RectTransform : public Component {
 public:
  Vec2 size{100.0f, 100.0f};
  Vec2 pivot{0.5f, 0.5f};

  // Bottom-left, bottom-right, top-right, top-left, in world (canvas) space.
  std::array<Vec2, 4> WorldCorners() const;
  // Whether a canvas point lies inside the rectangle. A rectangle scaled to nothing holds no
  // point (a popup growing from scale 0 must not catch touches yet).
  bool Contains(Vec2 point) const;
};

}  // namespace engine
