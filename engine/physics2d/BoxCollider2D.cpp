#include "physics2d/BoxCollider2D.h"

#include <cmath>
#include <numbers>

#include "core/GameObject.h"

namespace engine {

Bounds2D BoxCollider2D::WorldBounds() const {
  return BoundsAround(GetGameObject().WorldPose({offset.x, offset.y, 0.0f}));
}

Bounds2D BoxCollider2D::WorldBoundsAt(std::uint64_t stamp) const {
  return BoundsAround(GetGameObject().WorldPoseAt({offset.x, offset.y, 0.0f}, stamp));
}

Bounds2D BoxCollider2D::BoundsAround(const GameObject::Pose& pose) const {
  const Vec3 center = pose.point;
  const float w = std::abs(size.x * pose.scale.x);
  const float h = std::abs(size.y * pose.scale.y);
  const float radians = pose.rotation * (std::numbers::pi_v<float> / 180.0f);
  // Rounded so that 90 degrees swaps the extents exactly instead of leaving a float sliver.
  // Unturned boxes (nearly all) skip the library's cos and sin: 1 and 0 are what they give.
  const float c = radians == 0.0f ? 1.0f : std::abs(std::round(std::cos(radians) * 1e5f) / 1e5f);
  const float s = radians == 0.0f ? 0.0f : std::abs(std::round(std::sin(radians) * 1e5f) / 1e5f);
  const float halfW = (c * w + s * h) * 0.5f;
  const float halfH = (s * w + c * h) * 0.5f;
  return {{center.x - halfW, center.y - halfH}, {center.x + halfW, center.y + halfH}};
}

}  // namespace engine
