#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include <SDL.h>

#include "assets/Sprite.h"
#include "core/Math.h"
#include "sdl_video/GeometrySubmitter.h"
#include "sdl_video/RunPainter.h"
#include "sdl_video/SdlHandles.h"

namespace engine {

class Logger;

// Vector sprites rendered once into textures of one renderer, at the pixel size, in the
// orientation and in the tint they are drawn (a tinted copy costs the software renderer several
// times a plain one), so that a frame copies a stage backdrop or a note as one picture
// instead of filling its triangles again. A sprite is rendered into a texture when it is asked
// for at the same placement and tint again within `kSettleFrames` frames: one that changes size or
// tint every frame (a pop-in, a zoom, a fade) keeps being drawn from its shapes by the caller.
// Textures not used for `kKeepFrames` frames are dropped at EndFrame; the sprite is held while its
// texture lives, so an address is never mistaken for another sprite.
class SpriteTextureCache {
 public:
  static constexpr std::int64_t kKeepFrames = 120;
  // A placement asked for again within this many frames gets its picture.
  static constexpr std::int64_t kSettleFrames = 2;
  static constexpr int kMaxSide = 4096;  // what every renderer takes as a texture side

  // How a sprite's unit square (x right, y up) lands on a rectangle of whole target pixels
  // (y down): its axes point along the rectangle's sides, so quarter turns and mirrors are kept.
  struct Placement {
    int width = 0;
    int height = 0;
    // Directions of the sprite's x and y axes in the rectangle, each (±1, 0) or (0, ±1).
    int xAxisX = 1, xAxisY = 0, yAxisX = 0, yAxisY = -1;

    // The rectangle's pixel point of sprite point (u, v), both 0..1 across the sprite.
    Vec2 At(float u, float v) const;
    auto operator<=>(const Placement&) const = default;
  };

  struct Rendered {
    SDL_Texture* texture = nullptr;  // null: draw the sprite from its shapes this frame
    // Every pixel of the placement's rectangle covered by opaque colour: that part may be copied
    // unblended (what outlines spill past it still blends).
    bool opaque = false;
    // The picture in the placement's rectangle: outlines reach past the sprite's edges, so it
    // may begin left of and above (0, 0) and be larger than the rectangle.
    SDL_Rect bounds{};
  };

  // The placement of a picture whose unit square maps to `bl + right * u + up * v` (target pixels)
  // with its rectangle's top-left at `topLeft`; nothing when the picture is turned by other than
  // quarter turns, sheared, or has no area.
  static std::optional<Placement> Place(Vec2 bl, Vec2 right, Vec2 up, SDL_Point& topLeft);

  SpriteTextureCache(SDL_Renderer& renderer, Logger& log);

  // The picture of `sprite` at `placement`, its shapes' colours times `tint`; copy it untinted.
  Rendered Get(const std::shared_ptr<const Sprite>& sprite, const Placement& placement, Color tint);
  // The picture already made for exactly this placement and tint, without counting it as asked
  // for; no texture when there is none.
  Rendered Find(const Sprite& sprite, const Placement& placement, Color tint) const;
  void EndFrame();
  std::size_t Size() const { return entries_.size(); }

 private:
  using Key = std::tuple<const Sprite*, Placement, std::uint32_t>;  // tint as 0xRRGGBBAA
  struct Entry {
    std::shared_ptr<const Sprite> sprite;
    sdl::Texture texture;
    bool opaque = false;
    SDL_Rect bounds{};
    std::int64_t lastUsed = 0;
  };
  struct Sighting {
    std::shared_ptr<const Sprite> sprite;
    std::int64_t frame = 0;
  };

  static Key KeyOf(const Sprite* sprite, const Placement& placement, Color tint);
  // Nothing, with the reason logged once, when SDL cannot make the picture.
  std::optional<Entry> Render(const std::shared_ptr<const Sprite>& sprite,
                              const Placement& placement, Color tint);

  SDL_Renderer& renderer_;
  Logger& log_;
  RunPainter painter_;
  GeometryBatch shapes_;
  std::map<Key, Entry> entries_;
  std::map<Key, Sighting> seen_;  // asked for, not rendered yet
  std::int64_t frame_ = 0;
  bool failed_ = false;
};

}  // namespace engine
