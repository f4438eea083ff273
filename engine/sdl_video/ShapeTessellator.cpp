/*
 * Turns vector figures into triangles in two steps: Outline makes the closed ring of points, with
 * curves cut according to their drawn size, and Append fills that ring and strokes its edge into
 * the batch. Convex rings become a single fan; polygons and arrows may have inward corners and go
 * through Triangulate. Nothing is kept between calls.
 */
#include "sdl_video/ShapeTessellator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "skeleton/Triangulate.h"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Turns counterclockwise where y points up: (1, 0) by 90 degrees gives (0, 1).
Vec2 Rotated(Vec2 p, float degrees) {
  const float r = degrees * kPi / 180.0f;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// Pointing right in a unit box: a broad head and a thick shaft, as the lane arrows are drawn.
constexpr std::array<Vec2, 7> kArrowUnit = {{{0.48f, 0.0f},
                                             {0.02f, 0.46f},
                                             {0.02f, 0.2f},
                                             {-0.46f, 0.2f},
                                             {-0.46f, -0.2f},
                                             {0.02f, -0.2f},
                                             {0.02f, -0.46f}}};

// Adds segments + 1 points, both ends included. Unequal radii give an arc of an ellipse.
void AppendArc(std::vector<Vec2>& out, Vec2 centre, Vec2 radius, float fromDeg, float toDeg,
               int segments) {
  for (int i = 0; i <= segments; ++i) {
    const float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / segments) * kPi / 180.0f;
    out.push_back({centre.x + std::cos(a) * radius.x, centre.y + std::sin(a) * radius.y});
  }
}

// Each edge becomes its own rectangle, the closing edge from last point to first included. With
// width 4, the edge (0, 0) to (10, 0) covers x from -2 to 12 and y from -2 to 2.
void AppendStroke(const std::vector<Vec2>& outline, float width, Color color, GeometryBatch& out) {
  const float half = width * 0.5f;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    const Vec2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Repeated points make an edge without direction, and the division below would be by zero.
    if (length <= 0.0f) continue;
    const Vec2 along = d * (half / length);  // reaching past the corners closes the joins
    const Vec2 normal{-along.y, along.x};
    out.ConvexFan({a - along + normal, b + along + normal, b + along - normal, a - along - normal},
                  color);
  }
}

}  // namespace

int ShapeTessellator::CurveSegments(float radiusPixels) {
  const float arc = 2.0f * kPi * std::max(radiusPixels, 0.0f);
  // A radius of 50 gives an arc of 314 pixels and 52 segments; a radius of 5 is raised to 12, and
  // one of 200 is held at 128.
  return std::clamp(static_cast<int>(arc / 6.0f), 12, 128);
}

std::vector<Vec2> ShapeTessellator::Outline(const VectorShape& shape, float scale) {
  const Vec2 min = shape.min;
  const Vec2 max = shape.max;
  std::vector<Vec2> out;
  switch (shape.kind) {
    case VectorShape::Kind::Rectangle:
      out = {min, {max.x, min.y}, max, {min.x, max.y}};
      break;
    case VectorShape::Kind::RoundedRectangle: {
      const float r =
          std::clamp(shape.cornerRadius, 0.0f, std::min(max.x - min.x, max.y - min.y) * 0.5f);
      // Without a radius, each arc would collapse into many copies of its corner point.
      if (r <= 0.0f) {
        out = {min, {max.x, min.y}, max, {min.x, max.y}};
        break;
      }
      // The four arcs are joined by the straight sides, since each one starts where the next side
      // ends. A drawn radius of 50 gives 52 / 4 = 13 segments per corner.
      const int quarter = std::max(2, CurveSegments(r * scale) / 4);
      AppendArc(out, {max.x - r, min.y + r}, {r, r}, -90.0f, 0.0f, quarter);
      AppendArc(out, {max.x - r, max.y - r}, {r, r}, 0.0f, 90.0f, quarter);
      AppendArc(out, {min.x + r, max.y - r}, {r, r}, 90.0f, 180.0f, quarter);
      AppendArc(out, {min.x + r, min.y + r}, {r, r}, 180.0f, 270.0f, quarter);
      break;
    }
    case VectorShape::Kind::Circle: {
      const Vec2 radius{(max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f};
      // In a box that is not square this is an ellipse, and the longer radius sets the number of
      // segments.
      const int segments = CurveSegments(std::max(radius.x, radius.y) * scale);
      AppendArc(out, (min + max) * 0.5f, radius, 0.0f, 360.0f, segments);
      out.pop_back();  // the last point repeats the first
      break;
    }
    case VectorShape::Kind::Polygon:
      out = shape.points;
      break;
    case VectorShape::Kind::Arrow: {
      const Vec2 centre = (min + max) * 0.5f;
      const Vec2 size = max - min;
      for (Vec2 p : kArrowUnit) {
        // Rotation comes before stretching, so a turned arrow still fits its box: at 90 degrees in
        // a 100 by 40 box the tip lies 0.48 * 40 = 19.2 above the centre.
        const Vec2 r = Rotated(p, shape.rotation);
        out.push_back({centre.x + r.x * size.x, centre.y + r.y * size.y});
      }
      break;
    }
  }
  return out;
}

void ShapeTessellator::Append(const VectorShape& shape, float scale, GeometryBatch& out) {
  const std::vector<Vec2> outline = Outline(shape, scale);
  if (outline.size() < 3) return;
  const bool convex =
      shape.kind != VectorShape::Kind::Polygon && shape.kind != VectorShape::Kind::Arrow;
  if (shape.fill.a > 0.0f) {
    if (convex) {
      out.ConvexFan(outline, shape.fill);
    } else {
      std::vector<std::uint16_t> triangles;
      // Leaving here skips the stroke as well, so a visible fill that cannot be split leaves no
      // lone outline.
      if (!Triangulate(outline, triangles)) return;
      out.StartPiece();
      // Triangulate counts from the outline's first point, while the batch may already hold other
      // figures, so its indices are shifted by this.
      const int first = out.Next();
      for (Vec2 p : outline) out.Add(p, shape.fill);
      for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        out.Triangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
      }
    }
  }
  if (shape.outline.a > 0.0f && shape.outlineWidth > 0.0f) {
    AppendStroke(outline, shape.outlineWidth, shape.outline, out);
  }
}

}  // namespace engine
