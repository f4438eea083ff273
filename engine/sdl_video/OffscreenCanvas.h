#pragma once

#include <memory>

#include <SDL.h>

#include "sdl_video/SdlHandles.h"

namespace engine {

class Logger;

// A surface of its own with SDL's software renderer: draws without a window or a display
// (headless screenshots, tests, benchmarks). 1920 x 1080 by default, the canvas at scale 1.
class OffscreenCanvas {
 public:
  // Nothing, with the reason logged, when SDL cannot make the surface or renderer.
  static std::unique_ptr<OffscreenCanvas> Create(Logger& log, int width = 1920, int height = 1080);

  SDL_Renderer& Renderer() const { return *renderer_; }
  SDL_Surface& Surface() const { return *surface_; }
  // The pixel at (x, y), y down from the top, as 0xRRGGBBAA. The surface must not be locked.
  std::uint32_t PixelAt(int x, int y) const;

 private:
  OffscreenCanvas(sdl::Surface surface, sdl::Renderer renderer)
      : surface_(std::move(surface)), renderer_(std::move(renderer)) {}

  sdl::Surface surface_;  // declared first: outlives its renderer
  sdl::Renderer renderer_;
};

}  // namespace engine
