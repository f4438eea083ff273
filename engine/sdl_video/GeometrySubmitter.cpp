/*
 * Tints a batch's vertices, converts them to SDL's vertex type and submits them in a single call,
 * leaving the chosen blend mode set on the renderer.
 */
#include "sdl_video/GeometrySubmitter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

SDL_Color GeometrySubmitter::Rgba8(Color c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

bool GeometrySubmitter::Submit(SDL_Renderer& renderer, const GeometryBatch& batch, Color tint,
                               SDL_Texture* texture) {
  if (batch.indices.empty()) return true;
  vertices_.clear();
  bool opaque = true;
  for (const auto& v : batch.vertices) {
    const SDL_Color c =
        Rgba8({v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a});
    // Opacity is judged after tint and rounding, on the byte SDL will get: alpha 0.999 becomes 255
    // and counts as opaque, 0.99 becomes 252 and does not.
    opaque = opaque && c.a == 255;
    vertices_.push_back({{v.position.x, v.position.y}, c, {v.uv.x, v.uv.y}});
  }
  SDL_SetRenderDrawBlendMode(
      &renderer, texture == nullptr && opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return SDL_RenderGeometry(&renderer, texture, vertices_.data(),
                            static_cast<int>(vertices_.size()), batch.indices.data(),
                            static_cast<int>(batch.indices.size())) == 0;
}

}  // namespace engine
