#include "sdl_video/RunPainter.h"

#include "sdl_video/GeometrySubmitter.h"

namespace engine {

void RunPainter::FillPieces(SDL_Renderer& renderer, const GeometryBatch& batch, Color tint,
                            const SDL_Rect& clip) {
  for (std::size_t p = 0; p < batch.pieces.size(); ++p) {
    const std::size_t first = batch.pieces[p];
    const std::size_t end = batch.PieceEnd(p);
    if (first >= end) continue;
    const Color c = batch.vertices[static_cast<std::size_t>(batch.indices[first])].color;
    spans_.Build(batch, first, end, clip, runs_);
    FillRuns(renderer,
             GeometrySubmitter::Rgba8({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}));
  }
}

void RunPainter::FillWhole(SDL_Renderer& renderer, const GeometryBatch& batch, SDL_Color colour,
                           const SDL_Rect& clip) {
  spans_.Build(batch, clip, runs_);
  FillRuns(renderer, colour);
}

void RunPainter::FillRuns(SDL_Renderer& renderer, SDL_Color colour) {
  if (runs_.empty()) return;
  SDL_SetRenderDrawBlendMode(&renderer, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(&renderer, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderFillRects(&renderer, runs_.data(), static_cast<int>(runs_.size()));
}

}  // namespace engine
