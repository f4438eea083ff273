#include "sdl_video/MeshSpans.h"

#include <algorithm>
#include <climits>

namespace engine {

namespace {

// First pixel whose centre lies at or past `edge` (a ceiling without the library call, which
// costs more than the rest of a row).
int FirstCentreFrom(float edge) {
  const float e = edge - 0.5f;
  const int i = static_cast<int>(e);
  return static_cast<float>(i) < e ? i + 1 : i;
}

// SDL's software renderer cuts triangle corners to whole pixels (towards zero) before it fills;
// runs start from the same corners so that they cover the very same pixels.
Vec2 Snapped(const GeometryBatch& mesh, int index) {
  const Vec2 p = mesh.vertices[static_cast<std::size_t>(index)].position;
  return {static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y))};
}

}  // namespace

bool MeshSpans::Build(const GeometryBatch& mesh, std::size_t firstIndex, std::size_t endIndex,
                      const SDL_Rect& clip, std::vector<SDL_Rect>& out) {
  out.clear();
  if (endIndex <= firstIndex) return true;
  float top = 1e30f;
  float bottom = -1e30f;
  for (std::size_t i = firstIndex; i < endIndex; ++i) {
    const float y = Snapped(mesh, mesh.indices[i]).y;
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  const int first = std::max(FirstCentreFrom(top), clip.y);
  const int end = std::min(FirstCentreFrom(bottom), clip.y + clip.h);
  if (first >= end) return true;
  rows_.assign(static_cast<std::size_t>(end - first), Row{INT_MAX, INT_MIN, 0});

  for (std::size_t t = firstIndex; t + 2 < endIndex; t += 3) {
    Vec2 p[3] = {Snapped(mesh, mesh.indices[t]), Snapped(mesh, mesh.indices[t + 1]),
                 Snapped(mesh, mesh.indices[t + 2])};
    std::sort(p, p + 3, [](Vec2 a, Vec2 b) { return a.y < b.y; });
    if (p[2].y <= p[0].y) continue;  // no height: covers no pixel centre
    // Every edge is followed from its upper end, so two triangles sharing an edge cut each row
    // at the same point and their runs meet without a gap or an overlap.
    const float longSlope = (p[2].x - p[0].x) / (p[2].y - p[0].y);
    for (int half = 0; half < 2; ++half) {
      const Vec2 from = p[half];
      const Vec2 to = p[half + 1];
      if (to.y <= from.y) continue;
      const float slope = (to.x - from.x) / (to.y - from.y);
      const int y0 = std::max(FirstCentreFrom(from.y), first);
      const int y1 = std::min(FirstCentreFrom(to.y), end);
      for (int y = y0; y < y1; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        const float a = p[0].x + (centre - p[0].y) * longSlope;
        const float b = from.x + (centre - from.y) * slope;
        const int left = FirstCentreFrom(std::min(a, b));
        const int right = FirstCentreFrom(std::max(a, b));
        if (left >= right) continue;
        Row& row = rows_[static_cast<std::size_t>(y - first)];
        row.from = std::min(row.from, left);
        row.to = std::max(row.to, right);
        row.covered += right - left;
      }
    }
  }

  const int clipRight = clip.x + clip.w;
  for (int y = first; y < end; ++y) {
    const Row& row = rows_[static_cast<std::size_t>(y - first)];
    if (row.covered == 0) continue;
    if (row.covered != row.to - row.from) return false;  // a gap: the row is not one run
    const int from = std::max(row.from, clip.x);
    const int to = std::min(row.to, clipRight);
    if (from >= to) continue;
    if (!out.empty() && out.back().y + out.back().h == y && out.back().x == from &&
        out.back().w == to - from) {
      ++out.back().h;
    } else {
      out.push_back({from, y, to - from, 1});
    }
  }
  return true;
}

}  // namespace engine
