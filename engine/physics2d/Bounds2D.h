#pragma once

#include "core/Math.h"

namespace engine {

// A world-space axis-aligned box. Touching edges count as overlapping, so a note whose edge just
// reaches an area is inside it.
struct Bounds2D {
  Vec2 min;
  Vec2 max;

  bool Overlaps(const Bounds2D& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  Vec2 Center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
  Vec2 Size() const { return {max.x - min.x, max.y - min.y}; }
};

}  // namespace engine
