#pragma once

#include <cmath>

#include "core/Math.h"

namespace engine {

// A 2D affine map: (x, y) → (a·x + b·y + tx, c·x + d·y + ty). Bone world transforms and the
// skeleton-to-world placement are these, composed parent first.
struct Affine2 {
  float a = 1.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 1.0f;
  float tx = 0.0f;
  float ty = 0.0f;

  Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }

  // The map that applies `inner` first, then `outer`.
  friend Affine2 operator*(const Affine2& outer, const Affine2& inner) {
    return {outer.a * inner.a + outer.b * inner.c,
            outer.a * inner.b + outer.b * inner.d,
            outer.c * inner.a + outer.d * inner.c,
            outer.c * inner.b + outer.d * inner.d,
            outer.a * inner.tx + outer.b * inner.ty + outer.tx,
            outer.c * inner.tx + outer.d * inner.ty + outer.ty};
  }

  // Scale first, then rotate (degrees, counter-clockwise with y up), then translate.
  static Affine2 FromTrs(float x, float y, float degrees, float scaleX, float scaleY) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return {cs * scaleX, -sn * scaleY, sn * scaleX, cs * scaleY, x, y};
  }
  static Affine2 Scale(float sx, float sy) { return {sx, 0.0f, 0.0f, sy, 0.0f, 0.0f}; }
};

}  // namespace engine
