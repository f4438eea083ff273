/*
 * Builds one quad from the sprite's size and pivot in world units, mirrors it if asked, and
 * carries its corners through the object's transform.
 */
#include "ui/SpriteRenderer.h"

#include <utility>

#include "core/GameObject.h"
#include "ui/DrawList.h"

namespace engine {

void SpriteRenderer::Collect(DrawList& list) const {
  if (sprite == nullptr || sprite->pixelsPerUnit <= 0.0f) return;
  // 200 pixels at 100 per unit make 2 world units.
  const Vec2 size = sprite->nativeSize * (1.0f / sprite->pixelsPerUnit);
  float left = -sprite->pivot.x * size.x;
  float bottom = -sprite->pivot.y * size.y;
  float right = left + size.x;
  float top = bottom + size.y;
  // Flipping mirrors the picture about the pivot: the picture's left edge lands on the right.
  if (flipX) {
    // With width 2 and pivot 0.25, edges -0.5 and 1.5 become 0.5 and -1.5.
    left = -left;
    right = -right;
  }
  if (flipY) {
    bottom = -bottom;
    top = -top;
  }
  const GameObject& object = GetGameObject();
  QuadItem quad;
  quad.corners = {
      object.TransformPoint({left, bottom, 0}).xy(), object.TransformPoint({right, bottom, 0}).xy(),
      object.TransformPoint({right, top, 0}).xy(), object.TransformPoint({left, top, 0}).xy()};
  quad.rotation = object.Rotation();
  quad.color = color;
  quad.sprite = sprite;
  list.Add(std::move(quad));
}

}  // namespace engine
