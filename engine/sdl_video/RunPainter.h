#pragma once

#include <vector>

#include <SDL.h>

#include "sdl_video/GeometryBatch.h"
#include "sdl_video/GeometrySubmitter.h"
#include "sdl_video/MeshSpans.h"

namespace engine {

// Paints one-coloured geometry on SDL's software renderer as runs of pixels, which it fills many
// times faster than triangles (and blends each pixel of a translucent figure once). Positions are
// in target pixels; only what lies in `clip` is made.
class RunPainter {
 public:
  // Every piece of `batch` in order, its colour times `tint`; a piece that is not one run per
  // row (a concave figure) goes as triangles. False when SDL refused those triangles.
  bool FillPieces(SDL_Renderer& renderer, const GeometryBatch& batch, Color tint,
                  const SDL_Rect& clip);
  // The whole of `batch` in `colour`; false, with nothing drawn, when it is not one run per row.
  bool FillWhole(SDL_Renderer& renderer, const GeometryBatch& batch, SDL_Color colour,
                 const SDL_Rect& clip);

 private:
  // Fills `runs_`, blending only when `colour` is translucent.
  void FillRuns(SDL_Renderer& renderer, SDL_Color colour);

  MeshSpans spans_;
  std::vector<SDL_Rect> runs_;
  GeometryBatch piece_;
  GeometrySubmitter submitter_;
};

}  // namespace engine
