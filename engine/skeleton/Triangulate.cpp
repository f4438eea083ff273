/*
 * Cuts a polygon into triangles by repeatedly removing a corner whose triangle holds no other
 * remaining vertex. A ring of outline indices, kept counter-clockwise, loses one entry per round
 * until three are left. Triangles are appended to the caller's list, and a failure restores its
 * length at entry.
 */
#include "skeleton/Triangulate.h"

#include <cmath>

namespace engine {

namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so a vertex merely touching
// a candidate ear blocks it.
bool InsideOrOnEdge(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

bool Triangulate(const std::vector<Vec2>& outline, std::vector<std::uint16_t>& triangles) {
  const std::size_t n = outline.size();
  // Indices are 16-bit, hence the upper limit.
  if (n < 3 || n > 0xFFFF) return false;
  // Sums twice the signed area, positive for counter-clockwise: the square (0,0), (1,0), (1,1),
  // (0,1) gives 2.
  float area = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 p = outline[i];
    const Vec2 q = outline[(i + 1) % n];
    area += p.x * q.y - q.x * p.y;
  }
  if (std::fabs(area) <= 1e-9f) return false;

  // Work counter-clockwise so that an ear is a left turn.
  std::vector<std::uint16_t> ring(n);
  for (std::size_t i = 0; i < n; ++i) {
    ring[i] = static_cast<std::uint16_t>(area > 0.0f ? i : n - 1 - i);
  }
  const std::size_t start = triangles.size();
  while (ring.size() > 3) {
    bool clipped = false;
    for (std::size_t i = 0; i < ring.size() && !clipped; ++i) {
      const std::size_t prev = (i + ring.size() - 1) % ring.size();
      const std::size_t next = (i + 1) % ring.size();
      const Vec2 a = outline[ring[prev]];
      const Vec2 b = outline[ring[i]];
      const Vec2 c = outline[ring[next]];
      const float turn = Cross(a, b, c);
      if (turn < 0.0f) continue;
      if (turn > 0.0f) {
        bool blocked = false;
        for (std::size_t j = 0; j < ring.size() && !blocked; ++j) {
          if (j == prev || j == i || j == next) continue;
          blocked = InsideOrOnEdge(outline[ring[j]], a, b, c);
        }
        if (blocked) continue;
        triangles.insert(triangles.end(), {ring[prev], ring[i], ring[next]});
      }
      // A straight-through vertex adds no area: it is dropped without a triangle.
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    // The ring is unchanged after a round without a cut, so another round would fail too.
    if (!clipped) {
      triangles.resize(start);
      return false;
    }
  }
  // The last three vertices may lie on one line and then add no triangle.
  if (Cross(outline[ring[0]], outline[ring[1]], outline[ring[2]]) > 0.0f) {
    triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
  }
  return triangles.size() > start;
}

}  // namespace engine
