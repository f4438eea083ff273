/*
 * Keeps pictures of vector sprites, painted once for a size, orientation and tint, so that they
 * can be copied instead of drawn from shapes. Place turns a sprite's edges on the target into a
 * whole-pixel Placement, or refuses. Get looks up the picture for it and has Render paint a
 * missing one once the same request returns in a later frame; until then the result is empty.
 * EndFrame advances the frame count that this waiting and the removal of unused pictures depend
 * on, so it must run once per frame.
 */
#include "sdl_video/SpriteTextureCache.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Logger.h"
#include "sdl_video/ShapeTessellator.h"

namespace engine {

namespace {

// Less than this far off an axis (target pixels) still counts as on it.
constexpr float kAxisSlack = 0.01f;

// Zero counts as positive; Place refuses a side that rounds to zero anyway.
int Sign(float v) {
  return v < 0.0f ? -1 : 1;
}

// SDL's blending loses a few steps of alpha where translucent shapes lie over opaque ones.
constexpr int kNearlyOpaque = 250;

// Straight colours blended onto transparent black come out premultiplied by their coverage;
// copies blend straight colours, so divide it out again. True when every pixel of `inside` is
// opaque.
bool Unpremultiply(SDL_Surface& surface, const SDL_Rect& inside) {
  bool opaque = true;
  for (int y = 0; y < surface.h; ++y) {
    auto* p = static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch;
    for (int x = 0; x < surface.w; ++x, p += 4) {
      const int a = p[3];
      // Such pixels become fully opaque and keep their colour undivided.
      if (a >= kNearlyOpaque) {
        p[3] = 255;
        continue;
      }
      if (x >= inside.x && x < inside.x + inside.w && y >= inside.y && y < inside.y + inside.h)
        opaque = false;
      // An empty pixel has no colour to recover, and dividing by its alpha would fail.
      if (a == 0) continue;
      // Adding a / 2 rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) / 128 = 128.
      // The cap catches colours that rounding has pushed above their alpha.
      for (int c = 0; c < 3; ++c)
        p[c] = static_cast<std::uint8_t>(std::min(255, (p[c] * 255 + a / 2) / a));
    }
  }
  return opaque;
}

}  // namespace

// Maps a sprite position, u and v from 0 to 1 with v upwards, to pixels from the placement's top
// left. Upright at 100 by 40, yAxisY is -1 and the origin is (0, 40), so (0, 0) gives (0, 40) and
// (1, 1) gives (100, 0). In a quarter turn the sprite's x runs along the height.
Vec2 SpriteTextureCache::Placement::At(float u, float v) const {
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  const float alongX = xAxisX != 0 ? w : h;
  const float alongY = yAxisY != 0 ? h : w;
  const Vec2 origin{(xAxisX < 0 ? w : 0.0f) + (yAxisX < 0 ? w : 0.0f),
                    (xAxisY < 0 ? h : 0.0f) + (yAxisY < 0 ? h : 0.0f)};
  return {origin.x + (static_cast<float>(xAxisX) * alongX * u) +
              (static_cast<float>(yAxisX) * alongY * v),
          origin.y + (static_cast<float>(xAxisY) * alongX * u) +
              (static_cast<float>(yAxisY) * alongY * v)};
}

// Takes the bottom-left corner and the two edge vectors on the target. Any other angle has no
// Placement, and neither has a sprite with a side that rounds to zero pixels.
std::optional<SpriteTextureCache::Placement> SpriteTextureCache::Place(Vec2 bl, Vec2 right, Vec2 up,
                                                                       SDL_Point& topLeft) {
  Placement p;
  if (std::abs(right.y) <= kAxisSlack && std::abs(up.x) <= kAxisSlack) {
    p.width = static_cast<int>(std::lround(std::abs(right.x)));
    p.height = static_cast<int>(std::lround(std::abs(up.y)));
    p.xAxisX = Sign(right.x);
    p.xAxisY = 0;
    p.yAxisX = 0;
    p.yAxisY = Sign(up.y);
  } else if (std::abs(right.x) <= kAxisSlack && std::abs(up.y) <= kAxisSlack) {
    p.width = static_cast<int>(std::lround(std::abs(up.x)));
    p.height = static_cast<int>(std::lround(std::abs(right.y)));
    p.xAxisX = 0;
    p.xAxisY = Sign(right.y);
    p.yAxisX = Sign(up.x);
    p.yAxisY = 0;
  } else {
    return std::nullopt;
  }
  if (p.width <= 0 || p.height <= 0) return std::nullopt;
  // An edge pointing left or up moves the corner: from (10, 60) with right (100, 0) and up (0,
  // -40), the top left is (10, 20).
  topLeft = {static_cast<int>(std::lround(bl.x + std::min(0.0f, right.x) + std::min(0.0f, up.x))),
             static_cast<int>(std::lround(bl.y + std::min(0.0f, right.y) + std::min(0.0f, up.y)))};
  return p;
}

SpriteTextureCache::SpriteTextureCache(SDL_Renderer& renderer, Logger& log)
    : renderer_(renderer), log_(log) {}

// The sprite counts by address, not by its shapes. The tint counts in 8-bit steps, so tints that
// round to the same bytes share a picture.
SpriteTextureCache::Key SpriteTextureCache::KeyOf(const Sprite* sprite, const Placement& placement,
                                                  Color tint) {
  const SDL_Color c = GeometrySubmitter::Rgba8(tint);
  return {sprite, placement,
          std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 | std::uint32_t{c.b} << 8 | c.a};
}

// Only looks: it neither records a sighting nor marks the picture as used, so it does not keep one
// alive.
SpriteTextureCache::Rendered SpriteTextureCache::Find(const Sprite& sprite,
                                                      const Placement& placement,
                                                      Color tint) const {
  const auto it = entries_.find(KeyOf(&sprite, placement, tint));
  if (it == entries_.end()) return {};
  return {it->second.texture.get(), it->second.opaque, it->second.bounds};
}

// The texture returned belongs to the cache and may be destroyed by an EndFrame once it has gone
// unused for long enough.
SpriteTextureCache::Rendered SpriteTextureCache::Get(const std::shared_ptr<const Sprite>& sprite,
                                                     const Placement& placement, Color tint) {
  if (sprite == nullptr || placement.width > kMaxSide || placement.height > kMaxSide) return {};
  const Key key = KeyOf(sprite.get(), placement, tint);
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return {it->second.texture.get(), it->second.opaque, it->second.bounds};
  }
  auto [seen, first] = seen_.try_emplace(key, Sighting{sprite, frame_});
  // A first sighting, a repeat within the same frame or one too long ago only notes the frame. A
  // sprite whose size changes every frame has a new key each time and so never costs a picture.
  if (first || seen->second.frame == frame_ || seen->second.frame < frame_ - kSettleFrames) {
    seen->second.frame = frame_;
    return {};
  }
  // Erased before painting, so after a failure the request has to settle again before the next
  // attempt.
  seen_.erase(seen);
  std::optional<Entry> entry = Render(sprite, placement, tint);
  if (!entry) return {};
  entry->lastUsed = frame_;
  const Entry& kept = entries_.emplace(key, std::move(*entry)).first->second;
  return {kept.texture.get(), kept.opaque, kept.bounds};
}

// Counts first, then drops pictures and sightings that are too old for the new frame.
void SpriteTextureCache::EndFrame() {
  ++frame_;
  std::erase_if(entries_,
                [this](const auto& e) { return e.second.lastUsed < frame_ - kKeepFrames; });
  std::erase_if(seen_, [this](const auto& s) { return s.second.frame < frame_ - kSettleFrames; });
}

std::optional<SpriteTextureCache::Entry> SpriteTextureCache::Render(
    const std::shared_ptr<const Sprite>& sprite, const Placement& placement, Color tint) {
  const auto fail = [this](const char* what) -> std::optional<Entry> {
    if (!failed_) log_.Warning(std::string(what) + SDL_GetError());
    failed_ = true;  // once: the same fault would repeat for every sprite
    return std::nullopt;
  };
  const Vec2 native = sprite->nativeSize;
  // Vertices are divided by this size below, so an empty sprite gets no picture.
  if (native.x <= 0.0f || native.y <= 0.0f) return std::nullopt;
  // As finely as the shapes would be cut when drawn straight onto the target.
  const Vec2 span = placement.At(1.0f, 1.0f) - placement.At(0.0f, 0.0f);
  // Lengths are taken along the sprite's own axes, which swap in a quarter turn. A 200 by 100
  // sprite drawn at 400 by 200 has scale 2.
  const float alongX = placement.xAxisX != 0 ? std::abs(span.x) : std::abs(span.y);
  const float alongY = placement.xAxisX != 0 ? std::abs(span.y) : std::abs(span.x);
  const float scale = std::max(alongX / native.x, alongY / native.y);
  shapes_.Clear();
  for (const VectorShape& shape : sprite->shapes) ShapeTessellator::Append(shape, scale, shapes_);
  // The box starts as the whole placement and only grows, so strokes that overhang are kept:
  // reaching from -1.5 to 101.5 gives x = -2 and a width of 104.
  Vec2 min{0.0f, 0.0f};
  Vec2 max{static_cast<float>(placement.width), static_cast<float>(placement.height)};
  for (auto& v : shapes_.vertices) {
    v.position = placement.At(v.position.x / native.x, v.position.y / native.y);
    min = {std::min(min.x, v.position.x), std::min(min.y, v.position.y)};
    max = {std::max(max.x, v.position.x), std::max(max.y, v.position.y)};
  }
  const SDL_Rect bounds{static_cast<int>(std::floor(min.x)), static_cast<int>(std::floor(min.y)),
                        static_cast<int>(std::ceil(max.x)) - static_cast<int>(std::floor(min.x)),
                        static_cast<int>(std::ceil(max.y)) - static_cast<int>(std::floor(min.y))};
  // Overhang can push the picture over the limit even though Get accepted the placement.
  if (bounds.w > kMaxSide || bounds.h > kMaxSide) return std::nullopt;
  // Moves everything so that the box's corner is pixel (0, 0); bounds keeps the offset from the
  // placement.
  for (auto& v : shapes_.vertices)
    v.position = {v.position.x - static_cast<float>(bounds.x),
                  v.position.y - static_cast<float>(bounds.y)};
  sdl::Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, bounds.w, bounds.h, 32, SDL_PIXELFORMAT_RGBA32));
  if (surface == nullptr) return fail("Cannot make a sprite picture: ");
  {
    // The painter lives in its own block so that it is gone before the surface's pixels are
    // changed and uploaded.
    sdl::Renderer painter(SDL_CreateSoftwareRenderer(surface.get()));
    if (painter == nullptr) return fail("Cannot paint a sprite picture: ");
    SDL_SetRenderDrawBlendMode(painter.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(painter.get(), 0, 0, 0, 0);
    SDL_RenderClear(painter.get());
    painter_.FillPieces(*painter, shapes_, tint, {0, 0, bounds.w, bounds.h});
    // SDL may queue drawing commands; this runs them while the surface is still their target.
    SDL_RenderFlush(painter.get());
  }
  Entry entry;
  entry.sprite = sprite;
  // Opacity is judged inside the placement only, since the overhang around it is usually partly
  // empty. With bounds.x at -2, the placement starts at column 2.
  entry.opaque = Unpremultiply(*surface, {-bounds.x, -bounds.y, placement.width, placement.height});
  entry.bounds = bounds;
  // An odd width, one unused column more when needed: SDL's software renderer copies rows with
  // a slow 8-byte loop when both row strides are multiples of 8 bytes (unless the rows happen to
  // sit 16-byte aligned, one camera position in four), and with memmove otherwise, two to three
  // times faster for a whole-screen backdrop.
  entry.texture.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32,
                                        SDL_TEXTUREACCESS_STATIC, bounds.w | 1, bounds.h));
  // Excludes the spare column, for which the surface has no pixels.
  const SDL_Rect painted{0, 0, bounds.w, bounds.h};
  if (entry.texture == nullptr ||
      SDL_UpdateTexture(entry.texture.get(), &painted, surface->pixels, surface->pitch) != 0)
    return fail("Cannot keep a sprite picture: ");
  // The picture already has its output size, so filtering could only blur it.
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeNearest);
  return entry;
}

}  // namespace engine
