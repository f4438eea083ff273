/*
 * Turns the image's current state into one quad per Collect call; an object without a rectangle
 * adds nothing.
 */
#include "ui/Image.h"

#include <algorithm>

#include "core/GameObject.h"
#include "ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
  RectTransform* rect = Rect();
  if (sprite == nullptr || rect == nullptr) return;
  rect->size = sprite->nativeSize;
}

void Image::Collect(DrawList& list) const {
  const RectTransform* rect = Rect();
  if (rect == nullptr) return;
  QuadItem quad;
  quad.corners = rect->WorldCorners();
  quad.rotation = GetGameObject().Rotation();
  quad.color = color;
  quad.sprite = sprite;
  // A Simple image draws whole, yet keeps its stored fill amount, which takes effect once the type
  // is Filled.
  quad.fillAmount = type == Type::Filled ? fillAmount_ : 1.0f;
  quad.fillMethod = fillMethod;
  list.Add(std::move(quad));
}

}  // namespace engine
