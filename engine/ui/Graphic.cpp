/*
 * Looks the rectangle up afresh on every call and hit-tests it only after the cheaper flag and
 * enabled checks pass.
 */
#include "ui/Graphic.h"

#include "core/GameObject.h"
#include "ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::Rect() const {
  return GetGameObject().GetComponent<RectTransform>();
}

bool Graphic::CatchesAt(Vec2 point) const {
  if (!raycastTarget || !IsActiveAndEnabled()) return false;
  const RectTransform* rect = Rect();
  return rect != nullptr && rect->Contains(point);
}

}  // namespace engine
