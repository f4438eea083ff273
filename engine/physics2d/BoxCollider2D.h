#pragma once

#include "core/GameObject.h"
#include "core/Math.h"
#include "physics2d/Collider2D.h"

namespace engine {

// A box of `size` centred `offset` away from its object's origin, both in the object's local
// units. The world box follows the object's world position, rotation and lossy scale. Rotations
// that are multiples of 90 degrees give the exact box; other angles give the axis-aligned box
// around the rotated one (larger than the box itself).
class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1.0f, 1.0f};
  Vec2 offset{};

  Bounds2D WorldBounds() const override;
  Bounds2D WorldBoundsAt(std::uint64_t stamp) const override;

 private:
  Bounds2D BoundsAround(const GameObject::Pose& pose) const;
};

}  // namespace engine
