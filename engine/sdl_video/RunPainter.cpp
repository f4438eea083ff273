/*
 * Turns batches of triangles into horizontal pixel runs and fills them with SDL rectangles. Each
 * fill has MeshSpans write the clipped runs into runs_, and FillRuns then paints them. FillPieces
 * also gathers runs of neighbouring pieces in joined_ until the colour changes. Both vectors are
 * scratch space reused between calls.
 */
#include "sdl_video/RunPainter.h"

#include "sdl_video/GeometrySubmitter.h"

namespace engine {

void RunPainter::FillPieces(SDL_Renderer& renderer, const GeometryBatch& batch, Color tint,
                            const SDL_Rect& clip) {
  // Opaque pieces in one colour (the segments of an outline) go in one call: where they overlap
  // the later simply covers the earlier, and SDL's cost per call outweighs a segment's pixels.
  joined_.clear();
  // Alpha 0 keeps the first piece from matching, so its flush meets an empty list and FillRuns
  // returns at once.
  SDL_Color joinedColour{};
  const auto flush = [&] {
    FillRuns(renderer, joined_, joinedColour);
    joined_.clear();
  };
  for (std::size_t p = 0; p < batch.pieces.size(); ++p) {
    const std::size_t first = batch.pieces[p];
    const std::size_t end = batch.PieceEnd(p);
    if (first >= end) continue;
    const Color c = batch.vertices[static_cast<std::size_t>(batch.indices[first])].color;
    const SDL_Color colour =
        GeometrySubmitter::Rgba8({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
    spans_.Build(batch, first, end, clip, runs_);
    // Translucent pieces fail this test even in equal colours, so each is painted by its own call,
    // in batch order.
    const bool same = colour.a == 255 && joinedColour.a == 255 && colour.r == joinedColour.r &&
                      colour.g == joinedColour.g && colour.b == joinedColour.b;
    // Must come before joinedColour changes, because flush paints the gathered runs in the old
    // colour.
    if (!same) flush();
    joinedColour = colour;
    joined_.insert(joined_.end(), runs_.begin(), runs_.end());
  }
  flush();
}

void RunPainter::FillWhole(SDL_Renderer& renderer, const GeometryBatch& batch, SDL_Color colour,
                           const SDL_Rect& clip) {
  spans_.Build(batch, clip, runs_);
  FillRuns(renderer, runs_, colour);
}

void RunPainter::FillOutline(SDL_Renderer& renderer, const GeometryBatch& batch, SDL_Color colour,
                             const SDL_Rect& clip) {
  // When BuildOutline returns false, the general triangle route fills runs_ instead.
  if (!spans_.BuildOutline(batch, clip, runs_)) spans_.Build(batch, clip, runs_);
  FillRuns(renderer, runs_, colour);
}

void RunPainter::FillRuns(SDL_Renderer& renderer, const std::vector<SDL_Rect>& runs,
                          SDL_Color colour) {
  if (runs.empty()) return;
  SDL_SetRenderDrawBlendMode(&renderer, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(&renderer, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderFillRects(&renderer, runs.data(), static_cast<int>(runs.size()));
}

}  // namespace engine
