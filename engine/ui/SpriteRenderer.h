#pragma once

#include <memory>

#include "assets/Sprite.h"
#include "core/Component.h"
#include "core/Math.h"
#include "ui/IDrawable.h"

namespace engine {

// A sprite in the world (notes, stage props): its native size in world units is its pixels over
// its pixels-per-unit, placed on its pivot at the object's position and turned and scaled with
// the object. Draws under every canvas, in `sortingOrder` among world drawables.
class SpriteRenderer : public Component, public IDrawable {
 public:
  std::shared_ptr<const Sprite> sprite;
  Color color = Color::White();
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;

  void Collect(DrawList& list) const override;
  int SortingOrder() const override { return sortingOrder; }
};

}  // namespace engine
