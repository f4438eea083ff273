/*
 * Checks triangle geometry by measuring it instead of comparing vertices, so the clipper and the
 * tessellator may split a figure in whatever way they like. Each test builds a batch or a shape,
 * passes it through the code under test, and looks at the output's total area and at whether
 * chosen points lie inside. Area shows how much is drawn and the points show where; neither alone
 * would catch a figure of the right size in the wrong place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "sdl_video/FillClipper.h"
#include "sdl_video/ShapeTessellator.h"

namespace {

using engine::FillMethod;
using engine::GeometryBatch;
using engine::Vec2;
using engine::VectorShape;

// Sums half the cross product of two edges per triangle. The absolute value keeps triangles of
// opposite winding from cancelling out, and overlapping triangles count twice, so overlap shows up
// as too much area.
float Area(const GeometryBatch& batch) {
  float area = 0.0f;
  for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
    const Vec2 a = batch.vertices[batch.indices[i]].position;
    const Vec2 b = batch.vertices[batch.indices[i + 1]].position;
    const Vec2 c = batch.vertices[batch.indices[i + 2]].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
  }
  return area;
}

bool Covers(const GeometryBatch& batch, Vec2 p) {
  for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
    const Vec2 a = batch.vertices[batch.indices[i]].position;
    const Vec2 b = batch.vertices[batch.indices[i + 1]].position;
    const Vec2 c = batch.vertices[batch.indices[i + 2]].position;
    auto side = [](Vec2 o, Vec2 u, Vec2 v) {
      return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
    };
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    // A point is inside when it is on the same side of all three edges. Both signs are accepted
    // because winding may go either way, and zero counts, so points on an edge are covered.
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

VectorShape Shape(VectorShape::Kind kind, Vec2 min, Vec2 max) {
  VectorShape shape;
  shape.kind = kind;
  shape.min = min;
  shape.max = max;
  return shape;
}

VectorShape PolygonOf(std::vector<Vec2> points) {
  VectorShape shape;
  shape.kind = VectorShape::Kind::Polygon;
  shape.points = std::move(points);
  return shape;
}

// With an area of 1, the filled area of a straight fill equals its amount.
GeometryBatch UnitSquare() {
  GeometryBatch square;
  square.ConvexFan({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, engine::Color::White());
  return square;
}

TEST(FillClipper, ShowsTheFilledShareOfTheSquare) {
  struct Case {
    FillMethod method;
    float amount;
    float area;  // radial fills sweep an angle, so their area is not the amount
    Vec2 shown;
    Vec2 hidden;
  };
  // In the last row 288 - 270 = 18 degrees remain past the left. That sliver is a right triangle
  // from the centre with legs 0.5 and 0.5 tan 18 degrees, hence 0.125 tan 18 degrees, about
  // 0.0406, and 0.7906 in all.
  const Case cases[] = {
      {FillMethod::Horizontal, 0.5f, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
      {FillMethod::Horizontal, 0.1f, 0.1f, {0.05f, 0.9f}, {0.2f, 0.5f}},
      {FillMethod::Vertical, 0.3f, 0.3f, {0.5f, 0.2f}, {0.5f, 0.4f}},
      // Clockwise from straight up: a quarter is the top-right quadrant.
      {FillMethod::Radial360, 0.25f, 0.25f, {0.75f, 0.75f}, {0.25f, 0.75f}},
      {FillMethod::Radial360, 0.5f, 0.5f, {0.75f, 0.25f}, {0.25f, 0.25f}},
      // 288 degrees: three quadrants and a sliver of the last, 0.125 tan 18 degrees.
      {FillMethod::Radial360, 0.8f, 0.75f + 0.125f * 0.3249197f, {0.1f, 0.3f}, {0.3f, 0.9f}},
  };
  const GeometryBatch square = UnitSquare();
  for (const Case& c : cases) {
    GeometryBatch out;
    engine::FillClipper::Clip(square, c.method, c.amount, out);
    EXPECT_NEAR(Area(out), c.area, 1e-4f) << static_cast<int>(c.method) << " " << c.amount;
    EXPECT_TRUE(Covers(out, c.shown)) << static_cast<int>(c.method) << " " << c.amount;
    EXPECT_FALSE(Covers(out, c.hidden)) << static_cast<int>(c.method) << " " << c.amount;
  }
}

TEST(FillClipper, CarriesTextureCoordinatesAlongTheCut) {
  GeometryBatch square;
  square.Add({0, 0}, engine::Color::White(), {0, 1});
  square.Add({1, 0}, engine::Color::White(), {1, 1});
  square.Add({1, 1}, engine::Color::White(), {1, 0});
  square.Triangle(0, 1, 2);
  GeometryBatch out;
  engine::FillClipper::Clip(square, FillMethod::Horizontal, 0.5f, out);
  // u equals x at all three corners, so it must do so at the new vertices on the cut x = 0.5 too.
  // A vertex that copied a corner's u would have 0 or 1 there.
  for (const auto& v : out.vertices) EXPECT_FLOAT_EQ(v.uv.x, v.position.x);
}

TEST(FillClipper, EmptyAndFullAmounts) {
  const GeometryBatch square = UnitSquare();
  GeometryBatch out;
  engine::FillClipper::Clip(square, FillMethod::Radial360, 0.0f, out);
  EXPECT_TRUE(out.indices.empty());
  // The batch is still empty after the zero fill, so the area measured next comes from the full
  // fill alone.
  engine::FillClipper::Clip(square, FillMethod::Radial360, 1.0f, out);
  EXPECT_NEAR(Area(out), 1.0f, 1e-5f);
}

TEST(ShapeTessellator, FillsEachFigureWithItsArea) {
  const float pi = std::numbers::pi_v<float>;
  const VectorShape rect = Shape(VectorShape::Kind::Rectangle, {10, 20}, {50, 40});
  const VectorShape circle = Shape(VectorShape::Kind::Circle, {0, 0}, {200, 100});
  VectorShape rounded = Shape(VectorShape::Kind::RoundedRectangle, {0, 0}, {100, 60});
  rounded.cornerRadius = 20;
  // An L: concave, so a fan would cover the notch.
  const VectorShape ell = PolygonOf({{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}});
  struct Case {
    const char* what;
    VectorShape shape;
    float area;
    float tolerance;
  };
  // Straight-edged figures must match almost exactly: 40 x 20 = 800, and 30 x 10 + 10 x 20 = 500
  // for the L. Curves are drawn with straight edges, so they get about one percent. Rounding
  // removes four corner squares less one circle of radius 20: 6000 - 343.4 = 5656.6.
  const Case cases[] = {
      {"rectangle", rect, 800.0f, 0.01f},
      {"ellipse", circle, pi * 100 * 50, 0.01f * pi * 100 * 50},
      {"rounded rectangle", rounded, 6000.0f - (4.0f - pi) * 400.0f, 60.0f},
      {"concave polygon", ell, 500.0f, 0.01f},
  };
  for (const Case& c : cases) {
    GeometryBatch out;
    engine::ShapeTessellator::Append(c.shape, 1.0f, out);
    EXPECT_NEAR(Area(out), c.area, c.tolerance) << c.what;
  }
  GeometryBatch notch;
  engine::ShapeTessellator::Append(ell, 1.0f, notch);
  // (20, 20) lies between the arms of the L.
  EXPECT_FALSE(Covers(notch, {20, 20}));
}

TEST(ShapeTessellator, ArrowPointsWhereItIsTurned) {
  VectorShape up = Shape(VectorShape::Kind::Arrow, {0, 0}, {100, 100});
  // Unturned, the arrow points right; 90 degrees turns it counter-clockwise with y up, taking the
  // tip from near (95, 50) to near (50, 95).
  up.rotation = 90.0f;
  GeometryBatch out;
  engine::ShapeTessellator::Append(up, 1.0f, out);
  EXPECT_TRUE(Covers(out, {50, 95}));   // the tip
  EXPECT_FALSE(Covers(out, {95, 50}));  // where the tip would be unturned
  EXPECT_TRUE(Covers(out, {50, 8}));    // the shaft's end
}

TEST(ShapeTessellator, ACrossingPolygonDrawsNothing) {
  // The edges from (0, 0) to (10, 10) and from (10, 0) to (0, 10) cross at (5, 5).
  const VectorShape bow = PolygonOf({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
  GeometryBatch out;
  engine::ShapeTessellator::Append(bow, 1.0f, out);
  EXPECT_TRUE(out.indices.empty());
}

}  // namespace
