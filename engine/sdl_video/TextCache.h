#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include <SDL.h>

#include "sdl_video/SdlHandles.h"

namespace engine {

class Logger;

// An outlined string's rim width in pixels (0: a plain white string) and its colours as
// 0xRRGGBBAA.
struct TextOutline {
  int pixels = 0;
  std::uint32_t fill = 0xFFFFFFFFu;
  std::uint32_t rim = 0x000000FFu;
  auto operator<=>(const TextOutline&) const = default;
};

// Rendered strings as white textures of one renderer (the draw tints them), keyed by text, pixel
// size, wrap width and line alignment; an outlined string is rendered once in its own fill and
// rim colours (drawn untinted), so its outline costs no extra draws. Score and timer texts change
// every frame, so a string not drawn for `kKeepFrames` frames is dropped at EndFrame. The font is
// fonts/DejaVuSans.ttf of the content; when it is missing texts draw nothing and the log says so
// once.
class TextCache {
 public:
  static constexpr std::int64_t kKeepFrames = 120;
  static constexpr const char* kFontPath = "fonts/DejaVuSans.ttf";

  enum class LineAlign { Left, Center, Right };

  struct Rendered {
    SDL_Texture* texture = nullptr;  // null: nothing to draw
    int width = 0;
    int height = 0;
  };

  TextCache(SDL_Renderer& renderer, Logger& log, std::filesystem::path contentRoot);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  using Outline = TextOutline;

  // `wrapWidth` in pixels, 0 for no wrapping (lines still break at '\n').
  Rendered Get(const std::string& text, int pixelSize, int wrapWidth, LineAlign align,
               Outline outline = {});
  void EndFrame();
  std::size_t Size() const { return entries_.size(); }

 private:
  using Key = std::tuple<std::string, int, int, LineAlign, Outline>;
  struct Entry {
    sdl::Texture texture;
    int width = 0;
    int height = 0;
    std::int64_t lastUsed = 0;
  };

  TTF_Font* FontOfSize(int pixelSize);
  Entry Render(const Key& key);

  SDL_Renderer& renderer_;
  Logger& log_;
  std::filesystem::path fontFile_;
  bool ttfUp_ = false;
  bool fontMissing_ = false;
  std::map<int, sdl::Font> fonts_;
  std::map<Key, Entry> entries_;
  std::int64_t frame_ = 0;
};

}  // namespace engine
