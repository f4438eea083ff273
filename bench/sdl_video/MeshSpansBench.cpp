// Turning the characters' shapes into runs of pixels, the part of a software-rendered match
// frame spent in our own code. The figures are shaped as a character's assets hold them, at
// 1080p: ellipses (points round the rim, a fan from the first), concave polygons split by the
// asset reader's triangulation, and rectangles, of many sizes and turns. Arg 0 cuts the rows
// along every triangle, arg 1 along the outline only. The counter `area` is the pixels covered.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "sdl_video/GeometryBatch.h"
#include "sdl_video/MeshSpans.h"
#include "skeleton/Triangulate.h"

namespace {

using engine::GeometryBatch;
using engine::Vec2;

GeometryBatch Placed(const std::vector<Vec2>& outline, const std::vector<std::uint16_t>& triangles,
                     Vec2 centre, float turn) {
  GeometryBatch batch;
  for (const Vec2& p : outline) {
    batch.Add({centre.x + p.x * std::cos(turn) - p.y * std::sin(turn),
               centre.y + p.x * std::sin(turn) + p.y * std::cos(turn)},
              {1, 1, 1, 1});
  }
  batch.indices.assign(triangles.begin(), triangles.end());
  return batch;
}

std::vector<GeometryBatch> Figures() {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> x(0.0f, 1920.0f);
  std::uniform_real_distribution<float> y(0.0f, 1080.0f);
  std::uniform_real_distribution<float> size(12.0f, 140.0f);
  std::uniform_real_distribution<float> turn(0.0f, 3.0f);
  std::vector<GeometryBatch> figures;
  for (int i = 0; i < 150; ++i) {
    std::vector<Vec2> outline;
    std::vector<std::uint16_t> triangles;
    if (i % 3 == 0) {
      const int n = 16 + i % 17;
      const float w = size(rng);
      const float h = size(rng);
      for (int k = 0; k < n; ++k) {
        const float t = 6.2831853f * static_cast<float>(k) / static_cast<float>(n);
        outline.push_back({w * std::cos(t), h * std::sin(t)});
      }
      for (int k = 1; k + 1 < n; ++k) {
        triangles.insert(triangles.end(),
                         {0, static_cast<std::uint16_t>(k), static_cast<std::uint16_t>(k + 1)});
      }
    } else if (i % 3 == 1) {
      const float outer = size(rng);
      for (int k = 0; k < 10; ++k) {  // a five-pointed star
        const float t = 3.14159265f * static_cast<float>(k) / 5.0f;
        const float r = k % 2 == 0 ? outer : outer * 0.45f;
        outline.push_back({r * std::cos(t), r * std::sin(t)});
      }
      if (!engine::Triangulate(outline, triangles)) continue;
    } else {
      const float w = size(rng);
      const float h = size(rng) / 2.0f;
      outline = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
      triangles = {0, 1, 2, 0, 2, 3};
    }
    figures.push_back(Placed(outline, triangles, {x(rng), y(rng)}, turn(rng)));
  }
  return figures;
}

void BM_CharacterMeshRuns(benchmark::State& state) {
  const std::vector<GeometryBatch> figures = Figures();
  const bool byOutline = state.range(0) == 1;
  const SDL_Rect clip{0, 0, 1920, 1080};
  engine::MeshSpans spans;
  std::vector<SDL_Rect> runs;
  long long area = 0;
  for (auto _ : state) {
    area = 0;
    for (const GeometryBatch& figure : figures) {
      if (!byOutline || !spans.BuildOutline(figure, clip, runs)) spans.Build(figure, clip, runs);
      for (const SDL_Rect& r : runs) area += static_cast<long long>(r.w) * r.h;
    }
    benchmark::DoNotOptimize(area);
  }
  state.counters["area"] = static_cast<double>(area);
  state.counters["figures"] = static_cast<double>(figures.size());
}
BENCHMARK(BM_CharacterMeshRuns)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
