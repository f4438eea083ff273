/*
 * Fans a convex outline into triangles: n points give n - 2 of them, and fewer than three points
 * add nothing, not even a piece.
 */
#include "sdl_video/GeometryBatch.h"

namespace engine {

void GeometryBatch::ConvexFan(const std::vector<Vec2>& outline, Color color) {
  if (outline.size() < 3) return;
  StartPiece();
  const int first = Next();
  for (Vec2 p : outline) Add(p, color);
  for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i)
    Triangle(first, first + i, first + i + 1);
}

}  // namespace engine
