#pragma once

#include <vector>

#include <SDL.h>

#include "sdl_video/GeometryBatch.h"
#include "sdl_video/MeshSpans.h"

namespace engine {

// Paints one-coloured geometry on SDL's software renderer as runs of pixels, which it fills many
// times faster than triangles (and blends each pixel of a translucent figure once). Positions are
// in target pixels; only what lies in `clip` is made.
class RunPainter {
 public:
  // Every piece of `batch` in order, its colour times `tint`.
  void FillPieces(SDL_Renderer& renderer, const GeometryBatch& batch, Color tint,
                  const SDL_Rect& clip);
  // The whole of `batch` as one piece in `colour`.
  void FillWhole(SDL_Renderer& renderer, const GeometryBatch& batch, SDL_Color colour,
                 const SDL_Rect& clip);
  // The same for a batch whose vertices are its outline in order (see MeshSpans::BuildOutline).
  void FillOutline(SDL_Renderer& renderer, const GeometryBatch& batch, SDL_Color colour,
                   const SDL_Rect& clip);

 private:
  // Fills `runs`, blending only when `colour` is translucent.
  static void FillRuns(SDL_Renderer& renderer, const std::vector<SDL_Rect>& runs, SDL_Color colour);

  MeshSpans spans_;
  std::vector<SDL_Rect> runs_;    // one piece's
  std::vector<SDL_Rect> joined_;  // pieces drawn in one call
};

}  // namespace engine
