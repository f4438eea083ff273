#include "sdl_video/RunPainter.h"

namespace engine {

bool RunPainter::FillPieces(SDL_Renderer& renderer, const GeometryBatch& batch, Color tint,
                            const SDL_Rect& clip) {
  bool drawn = true;
  for (std::size_t p = 0; p < batch.pieces.size(); ++p) {
    const std::size_t first = batch.pieces[p];
    const std::size_t end = batch.PieceEnd(p);
    if (first >= end) continue;
    const Color c = batch.vertices[static_cast<std::size_t>(batch.indices[first])].color;
    if (spans_.Build(batch, first, end, clip, runs_)) {
      FillRuns(renderer,
               GeometrySubmitter::Rgba8({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}));
      continue;
    }
    piece_.Clear();
    piece_.vertices = batch.vertices;
    piece_.indices.assign(batch.indices.begin() + static_cast<std::ptrdiff_t>(first),
                          batch.indices.begin() + static_cast<std::ptrdiff_t>(end));
    drawn = submitter_.Submit(renderer, piece_, tint, nullptr) && drawn;
  }
  return drawn;
}

bool RunPainter::FillWhole(SDL_Renderer& renderer, const GeometryBatch& batch, SDL_Color colour,
                           const SDL_Rect& clip) {
  if (!spans_.Build(batch, clip, runs_)) return false;
  FillRuns(renderer, colour);
  return true;
}

void RunPainter::FillRuns(SDL_Renderer& renderer, SDL_Color colour) {
  if (runs_.empty()) return;
  SDL_SetRenderDrawBlendMode(&renderer, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(&renderer, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderFillRects(&renderer, runs_.data(), static_cast<int>(runs_.size()));
}

}  // namespace engine
