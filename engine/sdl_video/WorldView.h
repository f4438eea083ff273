#pragma once

#include "core/Math.h"

namespace engine {

class Camera;

// Where world units land on the canvas this frame: the main camera's projection taken once, so
// that every world vertex costs a multiply-add instead of a walk up the camera's transform.
// Without a camera the canvas shows world units as a default camera at the origin would
// (orthographic size 5), so stray world items still appear somewhere sensible.
class WorldView {
 public:
  WorldView();
  explicit WorldView(const Camera& camera);

  Vec2 ToCanvas(Vec2 world) const {
    return {origin_.x + world.x * xUnit_, origin_.y + world.y * yUnit_};
  }
  // Canvas pixels per world unit.
  float PixelsPerUnit() const { return yUnit_; }

 private:
  Vec2 origin_{};
  float xUnit_ = 0.0f;
  float yUnit_ = 0.0f;
};

}  // namespace engine
