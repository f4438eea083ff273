#pragma once

#include <vector>

#include <SDL.h>

#include "sdl_video/GeometryBatch.h"

namespace engine {

// The pixels a mesh of non-overlapping triangles covers (centres inside, as SDL fills triangles),
// as runs of pixels per row, rows of equal runs joined into one rectangle. The software renderer
// fills such rectangles many times faster than it fills the triangles, which it scans box by box,
// and a translucent mesh blends each pixel once.
class MeshSpans {
 public:
  // Positions in target pixels; only what lies inside `clip` is made. A row that crosses a
  // concave figure more than once gets a rectangle per run.
  void Build(const GeometryBatch& mesh, const SDL_Rect& clip, std::vector<SDL_Rect>& out) {
    Build(mesh, 0, mesh.indices.size(), clip, out);
  }
  // The same for the triangles of `mesh.indices` from `first` to `end`.
  void Build(const GeometryBatch& mesh, std::size_t first, std::size_t end, const SDL_Rect& clip,
             std::vector<SDL_Rect>& out);
  // The same pixels for a mesh whose vertices, in order, are the outline its triangles fill: each
  // row is cut only where the outline crosses it (twice for a convex figure, where the triangles
  // of a fan cross it many times). Each crossing is worked out as the triangle on that edge
  // would, so the runs meet the triangles' own. Returns false, with nothing made, when the
  // outline folds over itself (its crossings do not alternate in and out along a row); the
  // triangles then say what is covered.
  bool BuildOutline(const GeometryBatch& mesh, const SDL_Rect& clip, std::vector<SDL_Rect>& out);

 private:
  struct Row {
    int from;
    int to;
    int covered;
    int runs;  // how many runs or crossings it has; once placed, where they end in the row order
  };
  struct Crossing {
    float x;   // where the edge crosses the row's centre line
    int y;     // the row
    int down;  // 1 for an edge followed downwards, 0 upwards
  };
  // Kept between calls for their capacity.
  std::vector<Row> rows_;
  std::vector<SDL_Rect> runs_;    // each triangle's runs, as they come
  std::vector<SDL_Rect> sorted_;  // the same, row by row
  std::vector<Crossing> crossings_;
  std::vector<Crossing> rowCrossings_;  // the same, row by row
};

}  // namespace engine
