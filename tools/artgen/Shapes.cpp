/*
 * Builds, restyles, places and measures the vector shapes that the painters stack into sprites.
 * Box-like kinds are given by centre and size but stored as min and max corners, while polygons
 * keep only their point list, so placing and measuring must handle both forms. Everything works on
 * values: a function returns a new shape and leaves its input alone.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

using engine::Color;
using engine::Vec2;

namespace {

Shape Boxed(Shape::Kind kind, Vec2 centre, float width, float height, Color fill) {
  Shape s;
  s.kind = kind;
  s.fill = fill;
  s.min = {centre.x - width / 2, centre.y - height / 2};
  s.max = {centre.x + width / 2, centre.y + height / 2};
  return s;
}

// Counter-clockwise with y up: (1, 0) turned by 90 degrees becomes (0, 1).
Vec2 Rotated(Vec2 p, float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  return {p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
}

}  // namespace

Shape Rect(Vec2 centre, float width, float height, Color fill) {
  return Boxed(Shape::Kind::Rectangle, centre, width, height, fill);
}

Shape Rounded(Vec2 centre, float width, float height, float radius, Color fill) {
  Shape s = Boxed(Shape::Kind::RoundedRectangle, centre, width, height, fill);
  // A radius above half the shorter side would make the corner arcs overlap. A 100 by 20 box asked
  // for radius 30 gets 10, which gives round ends.
  s.cornerRadius = std::min(radius, std::min(width, height) / 2);
  return s;
}

Shape Ellipse(Vec2 centre, float width, float height, Color fill) {
  return Boxed(Shape::Kind::Circle, centre, width, height, fill);
}

Shape Poly(std::vector<Vec2> points, Color fill) {
  Shape s;
  s.kind = Shape::Kind::Polygon;
  s.fill = fill;
  s.points = std::move(points);
  return s;
}

std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner, int points,
                             float startDegrees) {
  std::vector<Vec2> out;
  // A star alternates outer and inner corners: 5 tips give 10 corners 36 degrees apart. Equal
  // radii give 5 corners 72 degrees apart instead, which avoids doubled points along a polygon's
  // edges.
  const bool star = inner != outer;
  const int corners = star ? points * 2 : points;
  for (int i = 0; i < corners; ++i) {
    const float radius = (star && i % 2 == 1) ? inner : outer;
    const float a = (startDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(corners)) *
                    std::numbers::pi_v<float> / 180.0f;
    out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return out;
}

std::vector<Vec2> ArrowPoints(Vec2 centre, float size, float degrees) {
  // Pointing right in a unit box: a broad head and a thick shaft, so the lane reads at a glance.
  static const Vec2 kUnit[] = {{0.48f, 0.0f},   {0.02f, 0.46f}, {0.02f, 0.2f},  {-0.46f, 0.2f},
                               {-0.46f, -0.2f}, {0.02f, -0.2f}, {0.02f, -0.46f}};
  std::vector<Vec2> out;
  for (Vec2 p : kUnit) out.push_back(centre + Rotated(p * size, degrees));
  return out;
}

Shape WithInk(Shape s, Color ink, float width) {
  s.outline = ink;
  s.outlineWidth = width;
  return s;
}

Shape Placed(const Shape& s, Vec2 offset, float scale, bool mirror) {
  Shape out = s;
  auto place = [&](Vec2 p) {
    return Vec2{(mirror ? -p.x : p.x) * scale + offset.x, p.y * scale + offset.y};
  };
  for (Vec2& p : out.points) p = place(p);
  // Flipping x reverses the winding, and reversing the list restores the original direction.
  if (mirror) std::reverse(out.points.begin(), out.points.end());
  // After a mirror the old min has the larger x: a box from 10 to 30 maps to -10 and -30. The
  // corners are therefore sorted again.
  Vec2 a = place(s.min);
  Vec2 b = place(s.max);
  out.min = {std::min(a.x, b.x), std::min(a.y, b.y)};
  out.max = {std::max(a.x, b.x), std::max(a.y, b.y)};
  // Scale must be positive, because the radius and outline width are multiplied by it directly.
  out.cornerRadius = s.cornerRadius * scale;
  out.outlineWidth = s.outlineWidth * scale;
  // A direction flipped left to right turns from 30 to 150 degrees.
  if (mirror) out.rotation = 180.0f - s.rotation;
  return out;
}

Figure Placed(const Figure& f, Vec2 offset, float scale, bool mirror) {
  Figure out;
  out.reserve(f.size());
  for (const Shape& s : f) out.push_back(Placed(s, offset, scale, mirror));
  return out;
}

std::pair<Vec2, Vec2> Bounds(const Shape& s) {
  if (s.kind != Shape::Kind::Polygon) return {s.min, s.max};
  // A polygon needs at least one point here, as front() on an empty list is undefined. Outline
  // width is not counted in the box.
  Vec2 lo = s.points.front(), hi = s.points.front();
  for (Vec2 p : s.points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo, hi};
}

Vec2 Centre(const Shape& s) {
  auto [lo, hi] = Bounds(s);
  return (lo + hi) * 0.5f;
}

Vec2 Size(const Shape& s) {
  auto [lo, hi] = Bounds(s);
  return hi - lo;
}

}  // namespace artgen
