// Turning the characters' meshes into runs of pixels, the part of a software-rendered match frame
// spent in our own code. The figures are shaped like a character's attachments at 1080p: filled
// ellipses (fans) of many sizes, turned, and concave figures whose rows cross them twice. The
// counter `area` is the pixels covered, the same for any correct version.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "sdl_video/GeometryBatch.h"
#include "sdl_video/MeshSpans.h"

namespace {

using engine::GeometryBatch;
using engine::Vec2;

void Ellipse(GeometryBatch& batch, Vec2 centre, float rx, float ry, float turn, int segments) {
  batch.StartPiece();
  const int hub = batch.Next();
  batch.Add(centre, {1, 1, 1, 1});
  for (int i = 0; i <= segments; ++i) {
    const float a = static_cast<float>(i) * 6.2831853f / static_cast<float>(segments);
    const float x = rx * std::cos(a);
    const float y = ry * std::sin(a);
    batch.Add({centre.x + x * std::cos(turn) - y * std::sin(turn),
               centre.y + x * std::sin(turn) + y * std::cos(turn)},
              {1, 1, 1, 1});
  }
  for (int i = 1; i <= segments; ++i) batch.Triangle(hub, hub + i, hub + i + 1);
}

// Three bars joined as a cup, open at the bottom.
void Cup(GeometryBatch& batch, Vec2 at, float size) {
  batch.StartPiece();
  const float w = size;
  const float t = size / 4.0f;
  for (const auto& [min, max] :
       {std::pair<Vec2, Vec2>{{0, 0}, {w, t}}, {{0, t}, {t, w}}, {{w - t, t}, {w, w}}}) {
    const int first = batch.Next();
    batch.Add({at.x + min.x, at.y + min.y}, {1, 1, 1, 1});
    batch.Add({at.x + max.x, at.y + min.y}, {1, 1, 1, 1});
    batch.Add({at.x + max.x, at.y + max.y}, {1, 1, 1, 1});
    batch.Add({at.x + min.x, at.y + max.y}, {1, 1, 1, 1});
    batch.Triangle(first, first + 1, first + 2);
    batch.Triangle(first, first + 2, first + 3);
  }
}

void BM_CharacterMeshRuns(benchmark::State& state) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> x(0.0f, 1920.0f);
  std::uniform_real_distribution<float> y(0.0f, 1080.0f);
  std::uniform_real_distribution<float> radius(12.0f, 140.0f);
  std::uniform_real_distribution<float> turn(0.0f, 3.0f);
  GeometryBatch batch;
  for (int i = 0; i < 110; ++i) {
    Ellipse(batch, {x(rng), y(rng)}, radius(rng), radius(rng), turn(rng), 16 + i % 17);
  }
  for (int i = 0; i < 40; ++i) Cup(batch, {x(rng), y(rng)}, radius(rng) * 1.5f);
  const SDL_Rect clip{0, 0, 1920, 1080};
  engine::MeshSpans spans;
  std::vector<SDL_Rect> runs;
  long long area = 0;
  for (auto _ : state) {
    area = 0;
    for (std::size_t p = 0; p < batch.pieces.size(); ++p) {
      spans.Build(batch, batch.pieces[p], batch.PieceEnd(p), clip, runs);
      for (const SDL_Rect& r : runs) area += static_cast<long long>(r.w) * r.h;
    }
    benchmark::DoNotOptimize(area);
  }
  state.counters["area"] = static_cast<double>(area);
  state.counters["meshes"] = static_cast<double>(batch.pieces.size());
}
BENCHMARK(BM_CharacterMeshRuns)->Unit(benchmark::kMicrosecond);

}  // namespace
