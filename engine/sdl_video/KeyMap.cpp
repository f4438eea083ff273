/*
 * Maps letters and digits by their offset within a range and other keys through a switch, keeping
 * no state.
 */
#include "sdl_video/KeyMap.h"

namespace engine {

KeyCode KeyFromSdl(SDL_Keycode key) {
  // Relies on KeyCode listing A to Z consecutively, as SDL does: SDLK_d is 3 past SDLK_a, so it
  // becomes A + 3.
  if (key >= SDLK_a && key <= SDLK_z) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  }
  // Keypad digits have SDL codes of their own outside this range, so they fall through to Unknown.
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  }
  switch (key) {
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // a phone's back button
      return KeyCode::Escape;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_F11:
      return KeyCode::F11;
    case SDLK_F12:
      return KeyCode::F12;
    default:
      return KeyCode::Unknown;
  }
}

}  // namespace engine
