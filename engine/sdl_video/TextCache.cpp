/*
 * Get looks a string up by text, clamped size, wrap, alignment and outline, and on a miss Render
 * draws it to a surface and uploads that as a texture. Fonts open on demand, one per pixel size,
 * and stay open until destruction, while textures age out. Get stamps an entry with the current
 * frame and EndFrame, meant to run once a frame, advances that count and drops stale entries, so a
 * returned texture pointer should be fetched again each frame instead of stored.
 */
#include "sdl_video/TextCache.h"

#include <algorithm>

#include "core/Logger.h"

namespace engine {

namespace {
// Beyond this a texture would outgrow what renderers accept; such sizes are layout mistakes.
constexpr int kMaxPixelSize = 512;
}  // namespace

TextCache::TextCache(SDL_Renderer& renderer, Logger& log, std::filesystem::path contentRoot)
    : renderer_(renderer), log_(log), fontFile_(std::move(contentRoot) / kFontPath) {
  ttfUp_ = TTF_Init() == 0;
  if (!ttfUp_)
    log_.Error(std::string("Texts will not be drawn: SDL_ttf failed: ") + TTF_GetError());
}

TextCache::~TextCache() {
  // Textures and fonts go before TTF_Quit, because closing a font after the library has shut down
  // is invalid; the members' own destructors would run too late.
  entries_.clear();
  fonts_.clear();
  if (ttfUp_) TTF_Quit();
}

TTF_Font* TextCache::FontOfSize(int pixelSize) {
  if (!ttfUp_ || fontMissing_) return nullptr;
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second.get();
  sdl::Font font(TTF_OpenFont(fontFile_.c_str(), pixelSize));
  if (font == nullptr) {
    // One failed open turns off opening further sizes, so the error is logged once and the file is
    // not tried again for each text.
    fontMissing_ = true;
    log_.Error("Texts will not be drawn: cannot open the font " + fontFile_.string() + ": " +
               TTF_GetError());
    return nullptr;
  }
  return fonts_.emplace(pixelSize, std::move(font)).first->second.get();
}

TextCache::Rendered TextCache::Get(const std::string& text, int pixelSize, int wrapWidth,
                                   LineAlign align, Outline outline) {
  if (text.empty() || pixelSize <= 0) return {};
  // Clamping before the lookup lets equal results share an entry: sizes 600 and 512 both become
  // 512, and a negative wrap counts as 0.
  Key key{text, std::min(pixelSize, kMaxPixelSize), std::max(wrapWidth, 0), align, outline};
  auto it = entries_.find(key);
  // A failed render is stored too, as an entry without a texture, so a text asked for every frame
  // is neither retried nor logged each time.
  if (it == entries_.end()) it = entries_.emplace(key, Render(key)).first;
  it->second.lastUsed = frame_;
  return {it->second.texture.get(), it->second.width, it->second.height};
}

TextCache::Entry TextCache::Render(const Key& key) {
  const auto& [text, size, wrap, align, outline] = key;
  TTF_Font* font = FontOfSize(size);
  if (font == nullptr) return {};
  TTF_SetFontWrappedAlign(font, align == LineAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                : align == LineAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                             : TTF_WRAPPED_ALIGN_RIGHT);
  const auto colour = [](std::uint32_t rgba) {
    return SDL_Color{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                     static_cast<Uint8>(rgba >> 8), static_cast<Uint8>(rgba)};
  };
  const auto render = [&](SDL_Color c) {
    return sdl::Surface(
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), c, static_cast<Uint32>(wrap)));
  };
  sdl::Surface surface;
  if (outline.pixels > 0) {
    // The rim is the glyphs grown by the outline; the fill goes on top, inset by as much.
    TTF_SetFontOutline(font, outline.pixels);
    surface = render(colour(outline.rim));
    // The font object is shared by every text of this size, so the outline must return to 0 before
    // the fill and before later plain texts.
    TTF_SetFontOutline(font, 0);
    sdl::Surface fill = render(colour(outline.fill));
    if (surface != nullptr && fill != nullptr) {
      SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_BLEND);
      SDL_Rect at{outline.pixels, outline.pixels, fill->w, fill->h};
      SDL_BlitSurface(fill.get(), nullptr, surface.get(), &at);
    }
  } else {
    surface = render({255, 255, 255, 255});
  }
  if (surface == nullptr) {
    log_.Warning("Text \"" + text + "\" not drawn: " + TTF_GetError());
    return {};
  }
  Entry entry;
  entry.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
  if (entry.texture == nullptr) {
    log_.Warning("Text \"" + text + "\" not drawn: " + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  entry.width = surface->w;
  entry.height = surface->h;
  return entry;
}

void TextCache::EndFrame() {
  ++frame_;
  // With 120 kept frames, an entry last used in frame 10 survives while the count is at most 130
  // and goes when it reaches 131.
  std::erase_if(entries_,
                [this](const auto& e) { return frame_ - e.second.lastUsed > kKeepFrames; });
}

}  // namespace engine
