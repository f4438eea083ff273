#pragma once

#include "sdl_video/GeometryBatch.h"
#include "ui/DrawList.h"

namespace engine {

// Cuts triangles to the part of a filled image that shows. Positions are in the image's unit
// square (0..1 across, 0..1 up); colours and texture coordinates are carried along the cuts.
// Horizontal shows 0..amount from the left, vertical from the bottom, radial the sector swept
// clockwise from straight up about the centre. Amounts at or below 0 show nothing, at or above
// 1 everything.
class FillClipper {
 public:
  static void Clip(const GeometryBatch& in, FillMethod method, float amount, GeometryBatch& out);
};

}  // namespace engine
