/*
 * Paints a DrawList through an SDL renderer, fitted to the output by a letterbox. Draw fixes the
 * frame's geometry, clears what the backdrop will not cover, then visits the items in list order,
 * so later ones lie on top. Each item is mapped to output pixels and takes the cheapest route that
 * fits: a rectangle fill, a copy of a cached picture, pixel runs on the software renderer, or
 * triangles through Submit. The batches local_ and clipped_ are scratch space that the draw
 * methods overwrite, so nothing in them survives to the next item.
 */
#include "sdl_video/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "camera/Camera.h"
#include "core/Logger.h"
#include "sdl_video/FillClipper.h"
#include "sdl_video/ShapeTessellator.h"
#include "ui/DrawListBuilder.h"

namespace engine {

namespace {

float Length(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

// The unit square with texture coordinates, as two triangles.
void UnitQuad(GeometryBatch& out) {
  // The square's y runs up while texture v runs down from the picture's top, so the bottom corners
  // take v = 1.
  out.Add({0, 0}, Color::White(), {0, 1});
  out.Add({1, 0}, Color::White(), {1, 1});
  out.Add({1, 1}, Color::White(), {1, 0});
  out.Add({0, 1}, Color::White(), {0, 0});
  out.Triangle(0, 1, 2);
  out.Triangle(0, 2, 3);
}

// A colour as 0xRRGGBBAA, for the text cache's outlined strings (fully opaque: the draw applies
// the text's transparency).
std::uint32_t Rgba(Color c) {
  // Clamping keeps a channel within its byte, so it cannot spill into its neighbour: {1, 0.5, 0}
  // becomes 0xFF8000FF.
  const auto byte = [](float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | 0xFFu;
}

TextCache::LineAlign LineAlignOf(TextAlignment a) {
  switch (a) {
    case TextAlignment::UpperCenter:
    case TextAlignment::MiddleCenter:
    case TextAlignment::LowerCenter:
      return TextCache::LineAlign::Center;
    case TextAlignment::UpperRight:
    case TextAlignment::MiddleRight:
    case TextAlignment::LowerRight:
      return TextCache::LineAlign::Right;
    default:
      return TextCache::LineAlign::Left;
  }
}

// 0 bottom, 0.5 middle, 1 top of the free space of the box.
float VerticalPlace(TextAlignment a) {
  switch (a) {
    case TextAlignment::UpperLeft:
    case TextAlignment::UpperCenter:
    case TextAlignment::UpperRight:
      return 1.0f;
    case TextAlignment::MiddleLeft:
    case TextAlignment::MiddleCenter:
    case TextAlignment::MiddleRight:
      return 0.5f;
    default:
      return 0.0f;
  }
}

// The part of a placed picture a horizontal or vertical fill shows, in the picture's pixels.
SDL_Rect ShownPart(const SpriteTextureCache::Placement& placement, FillMethod method,
                   float amount) {
  // Two opposite corners of the filled part are mapped into the picture; min and max below sort
  // them, since a flipped or turned picture can swap their order. An upright 200 x 100 picture
  // filled horizontally to 0.25 gives a part 50 wide and 100 high.
  const Vec2 a = placement.At(0.0f, 0.0f);
  const Vec2 b =
      method == FillMethod::Vertical ? placement.At(1.0f, amount) : placement.At(amount, 1.0f);
  const int x0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
  const int y0 = static_cast<int>(std::lround(std::min(a.y, b.y)));
  const int x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
  const int y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// Compares bounding boxes only, with touching edges counted as visible, so a slanted shape may
// pass without showing a pixel. An inverted box, such as DrawMesh has for no positions, fails.
bool SdlRenderer::Frame::Shows(Vec2 min, Vec2 max) const {
  return max.x >= static_cast<float>(canvas.x) && max.y >= static_cast<float>(canvas.y) &&
         min.x <= static_cast<float>(canvas.x + canvas.w) &&
         min.y <= static_cast<float>(canvas.y + canvas.h);
}

// The renderer is held by reference and handed to the caches, so it must outlive this object.
SdlRenderer::SdlRenderer(SDL_Renderer& renderer, Logger& log, std::filesystem::path contentRoot)
    : renderer_(renderer),
      log_(log),
      textures_(renderer, log, contentRoot),
      texts_(renderer, log, contentRoot),
      sprites_(renderer, log) {
  SDL_RendererInfo info{};
  // Pixel runs are used only when this is true; a failed query counts as not software.
  software_ = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Letterbox SdlRenderer::OutputLetterbox() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(&renderer_, &w, &h);
  return Letterbox(static_cast<float>(w), static_cast<float>(h));
}

// Rebuilds list_ from the engine, then draws it; without a main camera a default WorldView stands
// in.
void SdlRenderer::DrawScene(Engine& engine) {
  DrawListBuilder::Build(engine, list_);
  const Camera* camera = Camera::Main(engine);
  Draw(list_, camera != nullptr ? WorldView(*camera) : WorldView());
}

void SdlRenderer::Draw(const DrawList& list, const WorldView& world) {
  const Letterbox box = OutputLetterbox();
  const SDL_Rect canvas{
      static_cast<int>(std::lround(box.Left())), static_cast<int>(std::lround(box.Top())),
      static_cast<int>(std::lround(box.Width())), static_cast<int>(std::lround(box.Height()))};
  const Frame frame{box, world, canvas};
  // The bars lie outside the canvas, so a clip left over from earlier drawing would keep ClearBars
  // from reaching them.
  SDL_RenderSetClipRect(&renderer_, nullptr);
  // ClearBars sets no colour of its own and relies on this black, as SDL_RenderClear does.
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
  if (!list.Items().empty() && Covers(list.Items().front(), frame)) {
    ClearBars(frame);  // the backdrop paints every canvas pixel
  } else {
    SDL_RenderClear(&renderer_);
  }
  // From here on, items that reach past the canvas cannot paint over the bars.
  SDL_RenderSetClipRect(&renderer_, &canvas);
  for (const DrawListItem& item : list.Items()) {
    std::visit(
        [&](const auto& drawn) {
          using T = std::decay_t<decltype(drawn)>;
          if constexpr (std::is_same_v<T, QuadItem>) DrawQuad(drawn, item.space, frame);
          if constexpr (std::is_same_v<T, TextItem>) DrawText(drawn, item.space, frame);
          if constexpr (std::is_same_v<T, MeshItem>) DrawMesh(drawn, item.space, frame);
        },
        item.item);
  }
  SDL_RenderSetClipRect(&renderer_, nullptr);
  texts_.EndFrame();
  sprites_.EndFrame();
}

// Tells whether the first item alone hides the whole canvas, which lets Draw skip the full clear.
// It has to be opaque, unfilled by any partial amount, and placeable on whole pixels as DrawPlaced
// needs. A wrong true would leave old pixels showing, while a needless false costs only a clear,
// so image sprites and every doubtful case answer false.
bool SdlRenderer::Covers(const DrawListItem& item, const Frame& frame) {
  const auto* quad = std::get_if<QuadItem>(&item.item);
  if (quad == nullptr || quad->color.a < 1.0f || quad->fillAmount < 1.0f) return false;
  const Sprite* sprite = quad->sprite.get();
  if (sprite != nullptr && (sprite->source != Sprite::Source::Vector || !shortcuts_)) return false;
  const Vec2 bl = frame.Map(quad->corners[0], item.space);
  SDL_Point topLeft{};
  const auto placement =
      SpriteTextureCache::Place(bl, frame.Map(quad->corners[1], item.space) - bl,
                                frame.Map(quad->corners[3], item.space) - bl, topLeft);
  if (!placement) return false;
  // Asks about the picture with the same placement and colour that DrawPlaced will use.
  if (sprite != nullptr && !sprites_.Find(*sprite, *placement, quad->color).opaque) return false;
  const SDL_Rect& c = frame.canvas;
  return topLeft.x <= c.x && topLeft.y <= c.y && topLeft.x + placement->width >= c.x + c.w &&
         topLeft.y + placement->height >= c.y + c.h;
}

void SdlRenderer::ClearBars(const Frame& frame) {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(&renderer_, &w, &h);
  const SDL_Rect& c = frame.canvas;
  // Top and bottom bars span the full width and the side bars only the canvas height, so none
  // overlap. A 1920 x 1200 output with the canvas at y 60 and 1080 high gets two bars of 60 rows;
  // the side bars have no width and are skipped.
  const SDL_Rect bars[] = {{0, 0, w, c.y},
                           {0, c.y + c.h, w, h - c.y - c.h},
                           {0, c.y, c.x, c.h},
                           {c.x + c.w, c.y, w - c.x - c.w, c.h}};
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(&renderer_, &bar);
  }
}

// Tries DrawPlaced first, and otherwise builds the shape in the unit square, cuts it to the fill,
// maps it to output pixels and paints it as runs or triangles.
void SdlRenderer::DrawQuad(const QuadItem& quad, DrawSpace space, const Frame& frame) {
  if (quad.color.a <= 0.0f || quad.fillAmount <= 0.0f) return;
  // Corners in output pixels; the unit square maps onto them as a parallelogram.
  const Vec2 bl = frame.Map(quad.corners[0], space);
  const Vec2 right = frame.Map(quad.corners[1], space) - bl;
  const Vec2 up = frame.Map(quad.corners[3], space) - bl;
  // Each negative edge component pulls the minimum down and each positive one pushes the maximum
  // up. With bl (10, 80), right (100, 0) and up (0, -50), the box runs from (10, 30) to (110, 80).
  const Vec2 min{bl.x + std::min(0.0f, right.x) + std::min(0.0f, up.x),
                 bl.y + std::min(0.0f, right.y) + std::min(0.0f, up.y)};
  const Vec2 max{bl.x + std::max(0.0f, right.x) + std::max(0.0f, up.x),
                 bl.y + std::max(0.0f, right.y) + std::max(0.0f, up.y)};
  if (!frame.Shows(min, max)) return;  // notes far above or below the lanes, off-stage props
  // No area, nothing to fill: the hold line of every short note.
  if (right.x * up.y - right.y * up.x == 0.0f) return;

  const Sprite* sprite = quad.sprite.get();
  const bool vector = sprite != nullptr && sprite->source == Sprite::Source::Vector;
  // A radial cut is not a rectangle, so ShownPart cannot describe it and it has to go through
  // FillClipper.
  const bool cut = quad.fillAmount < 1.0f && quad.fillMethod == FillMethod::Radial360;
  if ((sprite == nullptr || (vector && shortcuts_)) && !cut) {
    SDL_Point topLeft{};
    // Without a placement, or when DrawPlaced finds no texture, control falls through to the
    // geometry below.
    if (const auto placement = SpriteTextureCache::Place(bl, right, up, topLeft);
        placement && DrawPlaced(quad, *placement, topLeft))
      return;
  }

  local_.Clear();
  SDL_Texture* texture = nullptr;
  if (vector) {
    const Vec2 native = sprite->nativeSize;
    if (native.x <= 0.0f || native.y <= 0.0f) return;
    // Output pixels per native unit along the more stretched axis: 100 x 50 drawn at 200 x 150
    // gives 3. The vertices stay in native units, which the division below brings into the unit
    // square.
    const float scale = std::max(Length(right) / native.x, Length(up) / native.y);
    for (const VectorShape& shape : sprite->shapes) ShapeTessellator::Append(shape, scale, local_);
    for (auto& v : local_.vertices) v.position = {v.position.x / native.x, v.position.y / native.y};
  } else {
    if (sprite != nullptr) {
      texture = textures_.Get(sprite->imagePath);
      if (texture == nullptr) return;
    }
    UnitQuad(local_);
  }

  GeometryBatch* placed = &local_;
  if (quad.fillAmount < 1.0f) {
    // The clipper takes its amount as a fraction of the unit square, so this has to happen before
    // the vertices move to output pixels.
    FillClipper::Clip(local_, quad.fillMethod, quad.fillAmount, clipped_);
    placed = &clipped_;
  }
  // The unit square becomes the quad's parallelogram: with bl (10, 80), right (100, 0) and up (0,
  // -50), the vertex (0.5, 0.5) lands at (60, 55).
  for (auto& v : placed->vertices) v.position = bl + right * v.position.x + up * v.position.y;
  // Only uncut, untextured shapes with pieces go as runs; a batch from the clipper is submitted as
  // triangles.
  if (texture == nullptr && placed == &local_ && software_ && shortcuts_ &&
      !local_.pieces.empty()) {
    runs_.FillPieces(renderer_, local_, quad.color, frame.canvas);
    return;
  }
  Submit(*placed, quad.color, texture);
}

// True means the quad is finished, even if nothing was painted; false, returned only when there is
// no picture texture, sends DrawQuad on to geometry.
bool SdlRenderer::DrawPlaced(const QuadItem& quad, const SpriteTextureCache::Placement& placement,
                             SDL_Point topLeft) {
  const SDL_Rect whole{0, 0, placement.width, placement.height};
  const SDL_Rect part =
      quad.fillAmount < 1.0f ? ShownPart(placement, quad.fillMethod, quad.fillAmount) : whole;
  // A small fill can round to no pixels, as 0.001 of a width of 200 does. Returning true stops
  // DrawQuad from drawing it as geometry after all.
  if (part.w <= 0 || part.h <= 0) return true;
  const SDL_Color c = GeometrySubmitter::Rgba8(quad.color);
  if (quad.sprite == nullptr) {
    const SDL_Rect to{topLeft.x + part.x, topLeft.y + part.y, part.w, part.h};
    SDL_SetRenderDrawBlendMode(&renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(&renderer_, &to);
    return true;
  }
  const SpriteTextureCache::Rendered picture = sprites_.Get(quad.sprite, placement, quad.color);
  if (picture.texture == nullptr) return false;
  // Outlines reach past the sprite's edges; a fill cuts only along the side where it stops.
  const SDL_Rect& b = picture.bounds;
  // The bounds are relative to the placement and may start below zero. For a 200 x 100 picture
  // with bounds {-2, -2, 204, 104} filled horizontally to 50 pixels, left and top become -2,
  // bottom 102, and right stays 50.
  const int left = part.x == whole.x ? b.x : part.x;
  const int top = part.y == whole.y ? b.y : part.y;
  const int right = part.x + part.w == whole.w ? b.x + b.w : part.x + part.w;
  const int bottom = part.y + part.h == whole.h ? b.y + b.h : part.y + part.h;
  // Copies the part of the picture from (x0, y0) to (x1, y1) in the placement's rectangle.
  const auto copy = [&](int x0, int y0, int x1, int y1, SDL_BlendMode mode) {
    if (x1 <= x0 || y1 <= y0) return;
    SDL_SetTextureBlendMode(picture.texture, mode);
    // The texture's first pixel sits at the bounds' corner, so the source is shifted by b: an x0
    // of -2 reads from column 0.
    const SDL_Rect from{x0 - b.x, y0 - b.y, x1 - x0, y1 - y0};
    const SDL_Rect to{topLeft.x + x0, topLeft.y + y0, from.w, from.h};
    SDL_RenderCopy(&renderer_, picture.texture, &from, &to);
  };
  if (!picture.opaque) {
    copy(left, top, right, bottom, SDL_BLENDMODE_BLEND);
    return true;
  }
  // Unblended, the software renderer copies rows whole: several times faster than blending.
  const int innerLeft = part.x;
  const int innerTop = part.y;
  const int innerRight = part.x + part.w;
  const int innerBottom = part.y + part.h;
  // Only the area within the placement is copied unblended; the rim beyond it is blended. The top
  // and bottom strips take the full width and the side strips only the rows between, so no pixel
  // is blended twice. Strips with no extent are skipped by copy.
  copy(innerLeft, innerTop, innerRight, innerBottom, SDL_BLENDMODE_NONE);
  copy(left, top, right, innerTop, SDL_BLENDMODE_BLEND);
  copy(left, innerBottom, right, bottom, SDL_BLENDMODE_BLEND);
  copy(left, innerTop, innerLeft, innerBottom, SDL_BLENDMODE_BLEND);
  copy(innerRight, innerTop, right, innerBottom, SDL_BLENDMODE_BLEND);
  return true;
}

void SdlRenderer::DrawText(const TextItem& text, DrawSpace space, const Frame& frame) {
  if (text.text.empty() || text.color.a <= 0.0f) return;
  const Vec2 bl = frame.Map(text.corners[0], space);
  const Vec2 right = frame.Map(text.corners[1], space) - bl;
  const Vec2 up = frame.Map(text.corners[3], space) - bl;
  const float width = Length(right);
  const float height = Length(up);
  if (width <= 0.0f || height <= 0.0f) return;
  // Glyphs are rasterised at the size they appear, so texts stay sharp in any window.
  const float canvasWidth = Length(text.corners[1] - text.corners[0]);
  // Font and outline sizes are in canvas units. A box 400 units wide that covers 200 output pixels
  // gives 0.5, so a font size of 40 is rasterised at 20.
  const float outputPerCanvas = canvasWidth > 0.0f ? width / canvasWidth : 1.0f;
  const int pixelSize = static_cast<int>(std::lround(text.fontSize * outputPerCanvas));
  // An outlined text comes in its own colours; only its transparency is applied at the draw.
  TextCache::Outline outline;
  Color tint = text.color;
  if (text.outlineWidth > 0.0f && text.outlineColor.a > 0.0f) {
    // At least one pixel, so that a thin outline does not round away in a small window.
    outline.pixels =
        std::max(1, static_cast<int>(std::lround(text.outlineWidth * outputPerCanvas)));
    outline.fill = Rgba(text.color);
    outline.rim = Rgba(text.outlineColor);
    // White leaves the fill and rim colours unchanged, since they are already in the rendered
    // string.
    tint = {1.0f, 1.0f, 1.0f, text.color.a};
  }
  const TextCache::Rendered r = texts_.Get(text.text, pixelSize, static_cast<int>(width),
                                           LineAlignOf(text.alignment), outline);
  if (r.texture == nullptr) return;

  // Steps of one output pixel along the box's edges, so the placement below also holds for turned
  // text.
  const Vec2 ux = right * (1.0f / width);
  const Vec2 uy = up * (1.0f / height);
  const float w = static_cast<float>(r.width);
  const float h = static_cast<float>(r.height);
  float x = 0.0f;
  // Shares out the free width: a string of 120 in a box of 200 starts at 0, 40 or 80. A string
  // wider than its box gives a negative x when centred or right-aligned, and so sticks out.
  switch (LineAlignOf(text.alignment)) {
    case TextCache::LineAlign::Left:
      x = 0.0f;
      break;
    case TextCache::LineAlign::Center:
      x = (width - w) * 0.5f;
      break;
    case TextCache::LineAlign::Right:
      x = width - w;
      break;
  }
  // Measured up from the bottom edge: with 50 high and a string of 20, top alignment gives 30 and
  // middle 15.
  const float y = (height - h) * VerticalPlace(text.alignment);
  const Vec2 origin = bl + ux * x + uy * y;
  // Upright and at its own size, the string is a plain copy (the software renderer blends a
  // copy several times faster than a textured triangle).
  SDL_Point topLeft{};
  const auto placement = SpriteTextureCache::Place(origin, ux * w, uy * h, topLeft);
  // Output y grows downward, so an upright string has its x axis at +1 and its y axis at -1; a
  // flipped, turned or resized one goes on to the textured quad.
  if (placement && placement->width == r.width && placement->height == r.height &&
      placement->xAxisX == 1 && placement->yAxisY == -1) {
    const SDL_Color c = GeometrySubmitter::Rgba8(tint);
    // SDL keeps these modulations on the texture, so they are set again for each copy.
    SDL_SetTextureColorMod(r.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(r.texture, c.a);
    const SDL_Rect to{topLeft.x, topLeft.y, r.width, r.height};
    SDL_RenderCopy(&renderer_, r.texture, nullptr, &to);
    return;
  }
  local_.Clear();
  local_.Add(origin, Color::White(), {0, 1});
  local_.Add(origin + ux * w, Color::White(), {1, 1});
  local_.Add(origin + ux * w + uy * h, Color::White(), {1, 0});
  local_.Add(origin + uy * h, Color::White(), {0, 0});
  local_.Triangle(0, 1, 2);
  local_.Triangle(0, 2, 3);
  Submit(local_, tint, r.texture);
}

void SdlRenderer::DrawMesh(const MeshItem& mesh, DrawSpace space, const Frame& frame) {
  if (mesh.color.a <= 0.0f || mesh.indices.empty()) return;
  SDL_Texture* texture = nullptr;
  const bool textured = !mesh.imagePath.empty();
  if (textured) {
    texture = textures_.Get(mesh.imagePath);
    // The loop below reads uvs by position index, so the two arrays must be equally long.
    if (texture == nullptr || mesh.uvs.size() != mesh.positions.size()) return;
  }
  local_.Clear();
  // Starts inverted so that the first position sets both ends.
  Vec2 min{1e30f, 1e30f};
  Vec2 max{-1e30f, -1e30f};
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec2 p = frame.Map(mesh.positions[i], space);
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    local_.Add(p, Color::White(), textured ? mesh.uvs[i] : Vec2{});
  }
  if (!frame.Shows(min, max)) return;
  // All indices are checked before anything is painted, so a bad one late in the list leaves no
  // half-drawn mesh.
  for (std::uint16_t index : mesh.indices) {
    if (index >= mesh.positions.size()) return;  // a broken mesh draws nothing rather than junk
    local_.indices.push_back(index);
  }
  if (!textured && software_ && shortcuts_) {
    // The vertices were added white, so the mesh's colour is passed separately, here to the run
    // painter and below as Submit's tint.
    const SDL_Color colour = GeometrySubmitter::Rgba8(mesh.color);
    if (mesh.outlined) {
      runs_.FillOutline(renderer_, local_, colour, frame.canvas);
    } else {
      runs_.FillWhole(renderer_, local_, colour, frame.canvas);
    }
    return;
  }
  Submit(local_, mesh.color, texture);
}

// A failed batch is skipped and the frame goes on; Failed logs the first such case only.
void SdlRenderer::Submit(const GeometryBatch& batch, Color tint, SDL_Texture* texture) {
  if (!submitter_.Submit(renderer_, batch, tint, texture)) Failed();
}

void SdlRenderer::Failed() {
  if (geometryFailed_) return;
  geometryFailed_ = true;  // once: the same fault would repeat every frame
  log_.Warning(std::string("Drawing failed: ") + SDL_GetError());
}

}  // namespace engine
