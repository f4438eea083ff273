#pragma once

#include "assets/Sprite.h"
#include "sdl_video/GeometryBatch.h"

namespace engine {

// Turns the figures of a vector sprite into triangles, in the sprite's own pixels (origin
// bottom-left, y up). Curves get as many segments as their size on the target needs:
// `targetPixelsPerSpritePixel` says how large a sprite pixel is drawn, so a small icon stays
// cheap and a full-screen circle stays round. Outlines are strokes centred on the figure's edge,
// drawn over its fill. A polygon that cannot be split into triangles (no area, crossing itself)
// draws nothing.
class ShapeTessellator {
 public:
  static void Append(const VectorShape& shape, float targetPixelsPerSpritePixel,
                     GeometryBatch& out);
  // The closed outline a figure fills (for a polygon: its points as given).
  static std::vector<Vec2> Outline(const VectorShape& shape, float targetPixelsPerSpritePixel);
  // Segments for a curve of `radiusPixels` on the target: about one every six pixels of arc.
  static int CurveSegments(float radiusPixels);
};

}  // namespace engine
