/*
 * Derives the rectangle's edges from pivot and size in the object's own space, then maps corners
 * out to the canvas or a canvas point in. A width of 100 with pivot 0.5 spans -50 to 50.
 */
#include "ui/RectTransform.h"

#include "core/GameObject.h"

namespace engine {

std::array<Vec2, 4> RectTransform::WorldCorners() const {
  const GameObject& object = GetGameObject();
  const float left = -pivot.x * size.x;
  const float bottom = -pivot.y * size.y;
  const float right = left + size.x;
  const float top = bottom + size.y;
  return {object.TransformPoint({left, bottom, 0}).xy(),
          object.TransformPoint({right, bottom, 0}).xy(),
          object.TransformPoint({right, top, 0}).xy(), object.TransformPoint({left, top, 0}).xy()};
}

bool RectTransform::Contains(Vec2 point) const {
  const GameObject& object = GetGameObject();
  const Vec3 scale = object.LossyScale();
  if (scale.x == 0.0f || scale.y == 0.0f) return false;
  const Vec3 local = object.InverseTransformPoint({point.x, point.y, 0});
  const float left = -pivot.x * size.x;
  const float bottom = -pivot.y * size.y;
  // Left and bottom edges count as inside, right and top do not, so rectangles sharing an edge do
  // not both hold a point on it.
  return local.x >= left && local.x < left + size.x && local.y >= bottom &&
         local.y < bottom + size.y;
}

}  // namespace engine
