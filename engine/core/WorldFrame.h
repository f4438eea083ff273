#pragma once

#include "core/Math.h"

namespace engine {

// Where an object's local space sits in the world: the 2D map (linear part and offset) that
// takes a local point to the world, the depth map, and the world rotation and lossy scale as an
// object's parents add them up.
struct WorldFrame {
  float xx = 1.0f, xy = 0.0f;  // world x = xx * x + xy * y + tx
  float yx = 0.0f, yy = 1.0f;  // world y = yx * x + yy * y + ty
  float tx = 0.0f, ty = 0.0f;
  float zScale = 1.0f, tz = 0.0f;
  float rotation = 0.0f;
  Vec3 scale{1.0f, 1.0f, 1.0f};

  Vec3 Apply(Vec3 local) const {
    return {xx * local.x + xy * local.y + tx, yx * local.x + yy * local.y + ty,
            zScale * local.z + tz};
  }

  // The frame of a child placed at `position`, turned `degrees` and scaled `localScale` in
  // this frame.
  WorldFrame Child(Vec3 position, float degrees, Vec3 localScale) const;
};

}  // namespace engine
