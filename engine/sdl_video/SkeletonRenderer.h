#pragma once

#include "core/Component.h"
#include "skeleton/DrawItem.h"
#include "ui/IDrawable.h"

namespace engine {

class SkeletonAnimation;

// Puts the SkeletonAnimation of its object into the frame's draw list: one mesh per attachment,
// in the skeleton's draw order, at the animation's sorting order among world drawables. Sprite
// attachments draw their image file textured; shapes draw in their colour.
class SkeletonRenderer : public Component, public IDrawable {
 public:
  void Collect(DrawList& list) const override;
  int SortingOrder() const override;

  // The meshes of one skeleton's draw items (also for callers with a draw list of their own).
  static void AppendMeshes(const SkeletonDrawList& items, DrawList& list);

 private:
  const SkeletonAnimation* Animation() const;

  mutable SkeletonDrawList scratch_;  // refilled every frame; keeps its capacity
};

}  // namespace engine
