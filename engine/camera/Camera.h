#pragma once

#include "core/Component.h"
#include "core/Math.h"

namespace engine {

class Engine;

// An orthographic camera looking down the z axis from its object's position (its rotation is not
// used). It shows `orthographicSize` world units above and below its centre, and as much to the
// sides as the virtual 1920 x 1080 canvas is wide. Three spaces:
//   world    — world units;
//   viewport — 0..1 across the view, origin bottom-left;
//   screen   — canvas pixels, origin bottom-left, y up (what pointer reports carry).
// z passes through: to world it is the distance in front of the camera, from world it is that
// distance again, so each pair of conversions undoes the other exactly up to rounding.
class Camera : public Component {
 public:
  float orthographicSize = 5.0f;

  float HalfWidth() const;

  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  static Vec3 ViewportToScreenPoint(Vec3 viewport);
  static Vec3 ScreenToViewportPoint(Vec3 screen);

  // The first enabled camera on an object tagged "MainCamera", or failing that the first
  // enabled camera; none when there is no enabled camera. Enabled cameras are known through the
  // CameraRegistry when the engine has one, else found by walking the scenes.
  static Camera* Main(Engine& engine);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
