#include "physics2d/BoxCollider2D.h"

#include <cmath>
#include <numbers>

#include "core/GameObject.h"

namespace engine {

Bounds2D BoxCollider2D::WorldBounds() const {
  const GameObject::Pose pose = GetGameObject().WorldPose({offset.x, offset.y, 0.0f});
  const Vec3 center = pose.point;
  const float w = std::abs(size.x * pose.scale.x);
  const float h = std::abs(size.y * pose.scale.y);
  const float radians = pose.rotation * (std::numbers::pi_v<float> / 180.0f);
  // Rounded so that 90 degrees swaps the extents exactly instead of leaving a float sliver.
  const float c = std::abs(std::round(std::cos(radians) * 1e5f) / 1e5f);
  const float s = std::abs(std::round(std::sin(radians) * 1e5f) / 1e5f);
  const float halfW = (c * w + s * h) * 0.5f;
  const float halfH = (s * w + c * h) * 0.5f;
  return {{center.x - halfW, center.y - halfH}, {center.x + halfW, center.y + halfH}};
}

}  // namespace engine
