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

// Calls `visit(y, left, right)` for every row of every triangle of `mesh.indices` from `firstIndex`
// to `endIndex`, rows `first` to `end`: the pixels from `left` to `right` (exclusive) have their
// centres inside the triangle.
template <typename Visit>
void ForEachRun(const GeometryBatch& mesh, std::size_t firstIndex, std::size_t endIndex, int first,
                int end, Visit visit) {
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
        if (left < right) visit(y, left, right);
      }
    }
  }
}

// Adds the run from `from` to `to` of row `y`, cut to the clip, joining the rectangle above when
// it is the same run.
void Emit(int y, int from, int to, const SDL_Rect& clip, std::vector<SDL_Rect>& out) {
  from = std::max(from, clip.x);
  to = std::min(to, clip.x + clip.w);
  if (from >= to) return;
  if (!out.empty() && out.back().y + out.back().h == y && out.back().x == from &&
      out.back().w == to - from) {
    ++out.back().h;
  } else {
    out.push_back({from, y, to - from, 1});
  }
}

// Puts `items` (each with a row `y`) into `sorted` row by row, each row in order of `x`. On the
// way in every row's `runs` counts its items; on the way out it is where the row's items end.
template <class Rows, class Item>
void PlaceByRow(Rows& rows, int first, const std::vector<Item>& items, std::vector<Item>& sorted) {
  int start = 0;
  for (auto& row : rows) {
    const int count = row.runs;
    row.runs = start;
    start += count;
  }
  sorted.resize(items.size());
  for (const Item& item : items) {
    sorted[static_cast<std::size_t>(rows[static_cast<std::size_t>(item.y - first)].runs++)] = item;
  }
  std::size_t rowStart = 0;
  for (const auto& row : rows) {  // a row holds a few: insertion sort
    const auto rowEnd = static_cast<std::size_t>(row.runs);
    for (std::size_t i = rowStart + 1; i < rowEnd; ++i) {
      const Item item = sorted[i];
      std::size_t j = i;
      for (; j > rowStart && sorted[j - 1].x > item.x; --j) sorted[j] = sorted[j - 1];
      sorted[j] = item;
    }
    rowStart = rowEnd;
  }
}

}  // namespace

void MeshSpans::Build(const GeometryBatch& mesh, std::size_t firstIndex, std::size_t endIndex,
                      const SDL_Rect& clip, std::vector<SDL_Rect>& out) {
  out.clear();
  if (endIndex <= firstIndex) return;
  float top = 1e30f;
  float bottom = -1e30f;
  for (std::size_t i = firstIndex; i < endIndex; ++i) {
    const float y = Snapped(mesh, mesh.indices[i]).y;
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  const int first = std::max(FirstCentreFrom(top), clip.y);
  const int end = std::min(FirstCentreFrom(bottom), clip.y + clip.h);
  if (first >= end) return;

  // Most figures are one run per row: the row's extent is its run when the triangles cover all
  // of it. The runs are kept as they come for the figures where that is not so.
  rows_.assign(static_cast<std::size_t>(end - first), Row{INT_MAX, INT_MIN, 0, 0});
  runs_.clear();
  ForEachRun(mesh, firstIndex, endIndex, first, end, [this, first](int y, int left, int right) {
    Row& row = rows_[static_cast<std::size_t>(y - first)];
    row.from = std::min(row.from, left);
    row.to = std::max(row.to, right);
    row.covered += right - left;
    ++row.runs;
    runs_.push_back({left, y, right - left, 1});
  });
  const bool gaps = std::any_of(rows_.begin(), rows_.end(), [](const Row& r) {
    return r.covered != 0 && r.covered != r.to - r.from;
  });
  if (!gaps) {
    for (int y = first; y < end; ++y) {
      const Row& row = rows_[static_cast<std::size_t>(y - first)];
      if (row.covered != 0) Emit(y, row.from, row.to, clip, out);
    }
    return;
  }
  // A concave figure: the runs row by row, in order along it, joined where they meet.
  PlaceByRow(rows_, first, runs_, sorted_);
  std::size_t rowStart = 0;
  for (int y = first; y < end; ++y) {
    const auto rowEnd = static_cast<std::size_t>(rows_[static_cast<std::size_t>(y - first)].runs);
    for (std::size_t i = rowStart; i < rowEnd;) {
      const int from = sorted_[i].x;
      int to = from + sorted_[i].w;
      for (++i; i < rowEnd && sorted_[i].x <= to; ++i)
        to = std::max(to, sorted_[i].x + sorted_[i].w);
      Emit(y, from, to, clip, out);
    }
    rowStart = rowEnd;
  }
}

bool MeshSpans::BuildOutline(const GeometryBatch& mesh, const SDL_Rect& clip,
                             std::vector<SDL_Rect>& out) {
  out.clear();
  const std::size_t n = mesh.vertices.size();
  if (n < 3) return true;
  float top = 1e30f;
  float bottom = -1e30f;
  for (std::size_t i = 0; i < n; ++i) {
    const float y = Snapped(mesh, static_cast<int>(i)).y;
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  const int first = std::max(FirstCentreFrom(top), clip.y);
  const int end = std::min(FirstCentreFrom(bottom), clip.y + clip.h);
  if (first >= end) return true;

  // Every edge from its upper end over the rows whose centres it spans, as a triangle follows it.
  rows_.assign(static_cast<std::size_t>(end - first), Row{0, 0, 0, 0});
  crossings_.clear();
  Vec2 a = Snapped(mesh, static_cast<int>(n - 1));
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 b = Snapped(mesh, static_cast<int>(i));
    if (a.y != b.y) {
      const bool down = a.y < b.y;
      const Vec2 upper = down ? a : b;
      const Vec2 lower = down ? b : a;
      const float slope = (lower.x - upper.x) / (lower.y - upper.y);
      const int y0 = std::max(FirstCentreFrom(upper.y), first);
      const int y1 = std::min(FirstCentreFrom(lower.y), end);
      for (int y = y0; y < y1; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        crossings_.push_back({upper.x + (centre - upper.y) * slope, y, down ? 1 : 0});
        ++rows_[static_cast<std::size_t>(y - first)].runs;
      }
    }
    a = b;
  }

  // Row by row, in order along it: in and out by turns, every row entered the same way round.
  PlaceByRow(rows_, first, crossings_, rowCrossings_);
  int inward = -1;
  std::size_t rowStart = 0;
  for (int y = first; y < end; ++y) {
    const auto rowEnd = static_cast<std::size_t>(rows_[static_cast<std::size_t>(y - first)].runs);
    if ((rowEnd - rowStart) % 2 != 0) {
      out.clear();
      return false;
    }
    for (std::size_t i = rowStart; i < rowEnd; i += 2) {
      const int in = rowCrossings_[i].down;
      if (in == rowCrossings_[i + 1].down || (inward >= 0 && in != inward)) {
        out.clear();
        return false;
      }
      inward = in;
    }
    for (std::size_t i = rowStart; i < rowEnd;) {
      const int from = FirstCentreFrom(rowCrossings_[i].x);
      int to = FirstCentreFrom(rowCrossings_[i + 1].x);
      for (i += 2; i < rowEnd && FirstCentreFrom(rowCrossings_[i].x) <= to; i += 2) {
        to = std::max(to, FirstCentreFrom(rowCrossings_[i + 1].x));
      }
      Emit(y, from, to, clip, out);
    }
    rowStart = rowEnd;
  }
  return true;
}

}  // namespace engine
