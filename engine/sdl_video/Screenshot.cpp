/*
 * Reads a renderer's whole output into memory and writes it as an opaque PNG, and finds unused
 * file names for such pictures. A caller can pass the result of FreeName to Save, which logs its
 * own failures.
 */
#include "sdl_video/Screenshot.h"

#include <stb_image_write.h>

#include <string>
#include <system_error>
#include <vector>

#include "core/Logger.h"

namespace engine {

bool Screenshot::Save(SDL_Renderer& renderer, const std::filesystem::path& file, Logger& log) {
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(&renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    log.Error("Screenshot " + file.string() + " not saved: " + SDL_GetError());
    return false;
  }
  // The cast comes first so that the product is computed as size_t; 1920 x 1080 needs 8,294,400
  // bytes.
  std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 4);
  if (SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
    log.Error("Screenshot " + file.string() + " not saved: " + SDL_GetError());
    return false;
  }
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // a picture, not a mask
  // A folder that cannot be made is not reported here; the write below then fails and logs.
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (stbi_write_png(file.c_str(), w, h, 4, pixels.data(), w * 4) == 0) {
    log.Error("Screenshot " + file.string() + " not saved: the file cannot be written");
    return false;
  }
  return true;
}

std::filesystem::path Screenshot::FreeName(const std::filesystem::path& folder,
                                           const std::string& stamp) {
  std::filesystem::path file = folder / ("screenshot-" + stamp + ".png");
  // With the plain name and -2 both taken, the loop stops at -3.
  for (int n = 2; std::filesystem::exists(file); ++n) {
    file = folder / ("screenshot-" + stamp + "-" + std::to_string(n) + ".png");
  }
  return file;
}

}  // namespace engine
