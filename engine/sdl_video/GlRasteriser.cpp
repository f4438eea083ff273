/*
 * Judges whether OpenGL would be drawn by the processor, from two independent signs: the renderer
 * string of a live context, and the device nodes, which need no context at all.
 */
#include "sdl_video/GlRasteriser.h"

#include <SDL.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

std::string GlRasteriser::NameOf(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(&renderer, &info) != 0 || info.name == nullptr) return "";
  if (std::strncmp(info.name, "opengl", 6) != 0) return "";  // opengl, opengles, opengles2
  // SDL's OpenGL renderers leave their context current on this thread.
  if (SDL_GL_GetCurrentContext() == nullptr) return "";
  constexpr unsigned kGlRenderer = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  // Looking the function up through SDL at run time spares this call a link to an OpenGL library.
  auto* getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return "";
  const unsigned char* name = getString(kGlRenderer);
  return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

bool GlRasteriser::RunsOnProcessor(std::string_view glRendererName) {
  static constexpr std::array<std::string_view, 4> kOnProcessor = {"llvmpipe", "softpipe",
                                                                   "Software Rasterizer", "swrast"};
  for (std::string_view name : kOnProcessor) {
    // The names may sit anywhere in the string, but upper and lower case must match.
    if (glRendererName.find(name) != std::string_view::npos) return true;
  }
  return false;
}

bool GlRasteriser::GraphicsDeviceFound(const std::string& devices) {
#ifdef __linux__
  std::error_code ec;
  const std::filesystem::path root(devices);
  if (!std::filesystem::is_directory(root, ec)) return true;  // cannot tell: let SDL find out
  // For a missing or unreadable directory is_empty returns false and sets ec, so testing ec
  // afterwards keeps a failed lookup from passing as a directory with nodes in it.
  if (!std::filesystem::is_empty(root / "dri", ec) && !ec) return true;
  return std::filesystem::exists(root / "nvidiactl", ec);
#else
  (void)devices;
  return true;
#endif
}

}  // namespace engine
