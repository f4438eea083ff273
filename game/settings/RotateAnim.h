#pragma once

#include "core/Component.h"
#include "core/Math.h"

namespace game {

// A decoration that turns its object endlessly at a steady pace, on real time so a paused or
// slowed game does not slow it.
class RotateAnim : public engine::Component {
 public:
  // Degrees added per turn about the x, y and screen-normal axes; the flat canvas turns about
  // the screen normal only.
  engine::Vec3 targetRotate{0.0f, 0.0f, 360.0f};
  float time = 5.0f;

 protected:
  void Start() override;
};

}  // namespace game
