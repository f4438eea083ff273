/*
 * Cuts a triangle mesh down to the visible part of a partly filled image. Clip turns the fill
 * method and amount into regions, each a set of half-planes, and cuts the input triangles against
 * the planes of a region in turn. What survives is a convex polygon, which Emit adds to the output
 * as new triangles with vertices of its own.
 */
#include "sdl_video/FillClipper.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {

using Vertex = GeometryBatch::Vertex;

// Keeps the points where a*x + b*y + c >= 0.
struct HalfPlane {
  float a, b, c;
  float Side(Vec2 p) const { return a * p.x + b * p.y + c; }
};

Vertex Mix(const Vertex& p, const Vertex& q, float t) {
  return {{Lerp(p.position.x, q.position.x, t), Lerp(p.position.y, q.position.y, t)},
          Lerp(p.color, q.color, t),
          {Lerp(p.uv.x, q.uv.x, t), Lerp(p.uv.y, q.uv.y, t)}};
}

std::vector<Vertex> ClipPolygon(const std::vector<Vertex>& polygon, const HalfPlane& plane) {
  std::vector<Vertex> out;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& p = polygon[i];
    const Vertex& q = polygon[(i + 1) % polygon.size()];
    const float sp = plane.Side(p.position);
    const float sq = plane.Side(q.position);
    if (sp >= 0.0f) out.push_back(p);
    // The edge crosses the line, so sp and sq differ and the division is defined: sp = 0.25 and sq
    // = -0.75 give t = 0.25, a quarter of the way from p to q.
    if ((sp >= 0.0f) != (sq >= 0.0f)) out.push_back(Mix(p, q, sp / (sp - sq)));
  }
  return out;
}

// A sector about the centre from `fromDeg` to `toDeg` clockwise from up; at most half a turn
// wide, so two half-planes through the centre bound it.
std::vector<HalfPlane> Sector(float fromDeg, float toDeg) {
  const float a0 = fromDeg * std::numbers::pi_v<float> / 180.0f;
  const float a1 = toDeg * std::numbers::pi_v<float> / 180.0f;
  const Vec2 d0{std::sin(a0), std::cos(a0)};
  const Vec2 d1{std::sin(a1), std::cos(a1)};
  const Vec2 c{0.5f, 0.5f};
  // Clockwise of d0 and anticlockwise of d1.
  return {{d0.y, -d0.x, -(d0.y * c.x - d0.x * c.y)}, {-d1.y, d1.x, -(-d1.y * c.x + d1.x * c.y)}};
}

// Clipping can leave nothing, or as many as five corners when two planes cut a triangle, which the
// fan turns into three triangles.
void Emit(const std::vector<Vertex>& polygon, GeometryBatch& out) {
  if (polygon.size() < 3) return;
  const int first = out.Next();
  for (const Vertex& v : polygon) out.vertices.push_back(v);
  for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
    out.Triangle(first, first + i, first + i + 1);
  }
}

}  // namespace

void FillClipper::Clip(const GeometryBatch& in, FillMethod method, float amount,
                       GeometryBatch& out) {
  // The output is emptied before the input is read, so the two must be different batches.
  out.Clear();
  if (amount <= 0.0f) return;
  if (amount >= 1.0f) {
    out = in;
    return;
  }
  std::vector<std::vector<HalfPlane>> regions;
  switch (method) {
    case FillMethod::Horizontal:
      regions.push_back({{-1.0f, 0.0f, amount}});
      break;
    case FillMethod::Vertical:
      regions.push_back({{0.0f, -1.0f, amount}});
      break;
    case FillMethod::Radial360: {
      const float sweep = amount * 360.0f;
      regions.push_back(Sector(0.0f, std::min(sweep, 180.0f)));
      // An amount of 0.75 sweeps 270 degrees and becomes two sectors, 0 to 180 and 180 to 270.
      if (sweep > 180.0f) regions.push_back(Sector(180.0f, sweep));
      break;
    }
  }
  for (std::size_t t = 0; t + 2 < in.indices.size(); t += 3) {
    const std::vector<Vertex> triangle = {
        in.vertices[in.indices[t]], in.vertices[in.indices[t + 1]], in.vertices[in.indices[t + 2]]};
    for (const auto& region : regions) {
      std::vector<Vertex> polygon = triangle;
      for (const HalfPlane& plane : region) polygon = ClipPolygon(polygon, plane);
      Emit(polygon, out);
    }
  }
}

}  // namespace engine
