// Filling a character's shapes by their outline covers the very pixels their triangles do, each
// once, whatever the shape's turn, size or mirroring; an outline that folds over itself is left
// to the triangles.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "sdl_video/GeometryBatch.h"
#include "sdl_video/MeshSpans.h"
#include "skeleton/Triangulate.h"

namespace {

using engine::GeometryBatch;
using engine::MeshSpans;
using engine::Vec2;

constexpr int kSide = 400;
const SDL_Rect kClip{0, 0, kSide, kSide};

// How many rectangles cover each pixel of the clip.
std::vector<int> Coverage(const std::vector<SDL_Rect>& runs) {
  std::vector<int> covered(kSide * kSide, 0);
  for (const SDL_Rect& r : runs) {
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x) ++covered[static_cast<std::size_t>(y * kSide + x)];
    }
  }
  return covered;
}

// `outline` placed at `centre`, turned, scaled (negative: mirrored) and filled by `triangles`.
GeometryBatch Placed(const std::vector<Vec2>& outline, const std::vector<std::uint16_t>& triangles,
                     Vec2 centre, float turn, Vec2 scale) {
  GeometryBatch batch;
  for (const Vec2& p : outline) {
    const Vec2 s{p.x * scale.x, p.y * scale.y};
    batch.Add({centre.x + s.x * std::cos(turn) - s.y * std::sin(turn),
               centre.y + s.x * std::sin(turn) + s.y * std::cos(turn)},
              {1, 1, 1, 1});
  }
  batch.indices.assign(triangles.begin(), triangles.end());
  return batch;
}

// An ellipse as a character asset holds it: points round the rim, a fan from the first.
void Ellipse(int segments, float w, float h, std::vector<Vec2>& outline,
             std::vector<std::uint16_t>& triangles) {
  for (int i = 0; i < segments; ++i) {
    const float t = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
    outline.push_back({w * std::cos(t), h * std::sin(t)});
  }
  for (int i = 1; i + 1 < segments; ++i) {
    triangles.insert(triangles.end(),
                     {0, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i + 1)});
  }
}

// A star of `points` spikes, concave, split into triangles as a polygon asset is.
void Star(int points, float outer, float inner, std::vector<Vec2>& outline,
          std::vector<std::uint16_t>& triangles) {
  for (int i = 0; i < 2 * points; ++i) {
    const float t = 3.14159265f * static_cast<float>(i) / static_cast<float>(points);
    const float r = i % 2 == 0 ? outer : inner;
    outline.push_back({r * std::cos(t), r * std::sin(t)});
  }
  ASSERT_TRUE(engine::Triangulate(outline, triangles));
}

TEST(MeshSpans, AnOutlineCoversWhatItsTrianglesCoverEachPixelOnce) {
  std::mt19937 rng(9);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  MeshSpans spans;
  std::vector<SDL_Rect> byTriangles;
  std::vector<SDL_Rect> byOutline;
  for (int shape = 0; shape < 120; ++shape) {
    std::vector<Vec2> outline;
    std::vector<std::uint16_t> triangles;
    switch (shape % 3) {
      case 0:
        Ellipse(8 + shape % 40, 10 + 150 * unit(rng), 10 + 150 * unit(rng), outline, triangles);
        break;
      case 1:
        Star(3 + shape % 7, 40 + 120 * unit(rng), 10 + 30 * unit(rng), outline, triangles);
        break;
      default:
        outline = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};  // a rectangle asset
        triangles = {0, 1, 2, 0, 2, 3};
        for (Vec2& p : outline) p = {p.x * 90 * unit(rng), p.y * 40};
    }
    const float sx = (shape % 4 == 0 ? -1.0f : 1.0f) * (0.3f + 1.5f * unit(rng));
    // Some reach past the clip on any side.
    const GeometryBatch batch = Placed(outline, triangles, {kSide * unit(rng), kSide * unit(rng)},
                                       6.28f * unit(rng), {sx, 0.3f + 1.5f * unit(rng)});
    spans.Build(batch, kClip, byTriangles);
    ASSERT_TRUE(spans.BuildOutline(batch, kClip, byOutline)) << "shape " << shape;
    const std::vector<int> want = Coverage(byTriangles);
    const std::vector<int> got = Coverage(byOutline);
    int area = 0;
    int extra = 0;
    int left = 0;
    int twice = 0;
    for (std::size_t i = 0; i < want.size(); ++i) {
      area += want[i] != 0;
      extra += got[i] != 0 && want[i] == 0;
      left += got[i] == 0 && want[i] != 0;
      twice += got[i] > 1;
    }
    EXPECT_EQ(extra, 0) << "shape " << shape;
    // Corners cut to whole pixels can turn a fan's thinnest triangles over, and a turned one
    // pokes out of the outline by a pixel or so: the outline leaves those few out.
    EXPECT_LE(left, area / 250) << "shape " << shape << " of " << area << " pixels";
    EXPECT_EQ(twice, 0) << "shape " << shape;
  }
}

TEST(MeshSpans, AnOutlineFoldedOverItselfIsLeftToTheTriangles) {
  MeshSpans spans;
  std::vector<SDL_Rect> runs;
  // A square whose last corner was dragged across the far side: its two triangles overlap.
  GeometryBatch folded;
  for (const Vec2 p : {Vec2{100, 100}, Vec2{200, 100}, Vec2{200, 200}, Vec2{260, 150}}) {
    folded.Add(p, {1, 1, 1, 1});
  }
  folded.indices = {0, 1, 2, 0, 2, 3};
  EXPECT_FALSE(spans.BuildOutline(folded, kClip, runs));
  EXPECT_TRUE(runs.empty());
  // A figure eight: two loops that go round opposite ways.
  GeometryBatch eight;
  for (const Vec2 p : {Vec2{100, 100}, Vec2{200, 200}, Vec2{200, 100}, Vec2{100, 200}}) {
    eight.Add(p, {1, 1, 1, 1});
  }
  eight.indices = {0, 1, 2, 0, 1, 3};
  EXPECT_FALSE(spans.BuildOutline(eight, kClip, runs));
}

}  // namespace
