#pragma once

#include "core/Math.h"

namespace engine {
class Engine;
}

namespace game {

// Coordinate helper of the play field.
class GamePlayHelper {
 public:
  // Passes an interface position through the main camera, viewport to world and back. The
  // camera's mapping is invertible, so the position comes back as given up to rounding; without a
  // camera it is returned unchanged.
  static engine::Vec3 ToWorldPos(engine::Engine& engine, engine::Vec3 canvasPosition);
};

}  // namespace game
