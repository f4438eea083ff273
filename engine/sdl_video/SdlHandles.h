/*
 * Gives SDL and SDL_ttf objects a single owner through unique_ptr aliases, whose deleters run only
 * for non-null pointers.
 */
#pragma once

#include <memory>

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine::sdl {

// Owning handles for SDL objects, each released with its own SDL function.
struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
// SDL_DestroyRenderer also frees the renderer's textures, so a Texture has to be released before
// its Renderer.
struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
// Fonts have to be closed before TTF_Quit shuts the library down.
struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using Window = std::unique_ptr<SDL_Window, WindowDeleter>;
using Renderer = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using Font = std::unique_ptr<TTF_Font, FontDeleter>;

}  // namespace engine::sdl
