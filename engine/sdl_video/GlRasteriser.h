#pragma once

#include <string>
#include <string_view>

struct SDL_Renderer;

namespace engine {

// What draws behind SDL's OpenGL renderer. On a machine without a graphics driver, Mesa draws
// OpenGL on the processor (llvmpipe, softpipe, swrast): there SDL's own software renderer, which
// the game's pictures and pixel runs are made for, draws the same frames with about a fifth of
// the processor time and a third of the memory.
class GlRasteriser {
 public:
  // The OpenGL renderer string of the context `renderer` draws with ("" when it is not an
  // OpenGL renderer or the string cannot be read).
  static std::string NameOf(SDL_Renderer& renderer);
  static bool RunsOnProcessor(std::string_view glRendererName);
  // Whether the machine shows a graphics device (Linux: a node in /dev/dri, or NVIDIA's); with
  // none, any OpenGL would be drawn by the processor, and making a context to find that out
  // costs a launch tens of milliseconds and tens of megabytes. `devices` is for tests.
  static bool GraphicsDeviceFound(const std::string& devices = "/dev");
};

}  // namespace engine
