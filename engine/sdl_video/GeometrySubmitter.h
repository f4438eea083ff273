#pragma once

#include <vector>

#include <SDL.h>

#include "sdl_video/GeometryBatch.h"

namespace engine {

// Sends a GeometryBatch (positions in target pixels) to one SDL renderer, tinted. Untextured
// batches whose every vertex is opaque go with blending off: the picture is the same, and SDL's
// software path then fills each triangle straight into the target instead of blending its whole
// bounding box through a temporary surface. Everything else blends.
class GeometrySubmitter {
 public:
  // False, with SDL's error set, when SDL refuses the geometry.
  bool Submit(SDL_Renderer& renderer, const GeometryBatch& batch, Color tint, SDL_Texture* texture);
  // A colour as SDL bytes, each channel clamped to 0..1 and rounded.
  static SDL_Color Rgba8(Color c);

 private:
  std::vector<SDL_Vertex> vertices_;  // kept between calls for its capacity
};

}  // namespace engine
