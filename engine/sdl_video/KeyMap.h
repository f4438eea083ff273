#pragma once

#include <SDL.h>

#include "ui/KeyCode.h"

namespace engine {

// SDL's key codes (layout-aware, so the lane keys follow the letters printed on the keyboard)
// to the game's. Keys the game does not know become KeyCode::Unknown.
KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace engine
