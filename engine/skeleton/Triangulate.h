#pragma once

#include <cstdint>
#include <vector>

#include "core/Math.h"

namespace engine {

// Splits a simple polygon outline (either winding, no self-crossing) into triangles by ear
// clipping, appending indices into `outline`. None of our libraries does this and the renderer
// draws triangles only; outlines are split once, when an asset is read. Returns false for an
// outline that has no area or crosses itself.
bool Triangulate(const std::vector<Vec2>& outline, std::vector<std::uint16_t>& triangles);

}  // namespace engine
