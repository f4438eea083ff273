#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include <SDL.h>

#include "sdl_video/SdlHandles.h"

namespace engine {

class Logger;

// Image files of the content as textures of one renderer, loaded on first use and kept for the
// renderer's life (the game shows a bounded set of pictures). A path that is refused or fails to
// load is logged once and then draws nothing.
class TextureCache {
 public:
  TextureCache(SDL_Renderer& renderer, Logger& log, std::filesystem::path contentRoot);

  // The texture of a content-relative image path, or nullptr.
  SDL_Texture* Get(std::string_view imagePath);
  std::size_t Size() const { return textures_.size(); }

 private:
  sdl::Texture Load(const std::string& imagePath);

  SDL_Renderer& renderer_;
  Logger& log_;
  std::filesystem::path root_;
  std::unordered_map<std::string, sdl::Texture> textures_;  // failed loads stay as nullptr
};

}  // namespace engine
