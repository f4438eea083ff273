#pragma once

#include <filesystem>

#include <SDL.h>

namespace engine {

class Logger;

// PNG pictures of what a renderer has drawn: its whole output (the window's pixels, or the
// 1920 x 1080 offscreen canvas). Call after drawing and before presenting.
class Screenshot {
 public:
  // Creates missing folders. False, with the reason logged, when the pixels cannot be read or
  // the file cannot be written.
  static bool Save(SDL_Renderer& renderer, const std::filesystem::path& file, Logger& log);
  // A file name in `folder` that is not taken yet: screenshot-<stamp>.png, then -2, -3...
  static std::filesystem::path FreeName(const std::filesystem::path& folder,
                                        const std::string& stamp);
};

}  // namespace engine
