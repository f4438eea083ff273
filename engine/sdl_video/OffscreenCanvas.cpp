/*
 * Sets up a software renderer that draws into an RGBA surface in memory, so that single pixels can
 * be read back without a window.
 */
#include "sdl_video/OffscreenCanvas.h"

#include <cstring>
#include <string>

#include "core/Logger.h"
#include "libraries/SdlRuntime.h"

namespace engine {

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::Create(Logger& log, int width, int height) {
  if (!SdlRuntime::Load(log)) return nullptr;
  sdl::Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (surface == nullptr) {
    log.Error(std::string("Cannot make an offscreen picture: ") + SDL_GetError());
    return nullptr;
  }
  sdl::Renderer renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (renderer == nullptr) {
    log.Error(std::string("Cannot make the software renderer: ") + SDL_GetError());
    return nullptr;
  }
  // The renderer draws into the surface's memory, so the canvas takes ownership of both together.
  return std::unique_ptr<OffscreenCanvas>(
      new OffscreenCanvas(std::move(surface), std::move(renderer)));
}

std::uint32_t OffscreenCanvas::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  // The pitch is the row length in bytes and may include padding, so it cannot be replaced by
  // width * 4.
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
  const std::uint8_t* p = row + x * 4;
  // RGBA32 stores the bytes in the order r, g, b, a on any processor, so opaque red reads as
  // 0xFF0000FF.
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}

}  // namespace engine
