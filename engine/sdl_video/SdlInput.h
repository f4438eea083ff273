#pragma once

#include <map>
#include <set>

#include <SDL.h>

#include "core/Math.h"
#include "sdl_video/Letterbox.h"
#include "ui/KeyCode.h"

namespace engine {

class PointerInput;

// SDL's input events as the game's reports. The left mouse button is the mouse pointer
// (PointerEvent::kMouse); each finger gets the lowest free pointer id from 0 for as long as it
// touches, so several fingers are told apart. SDL also turns touches into mouse events; those
// are dropped, so a touch counts once. Positions go from window coordinates to the canvas
// through the window's letterbox.
class SdlInput {
 public:
  explicit SdlInput(PointerInput& input) : input_(input) {}

  // Queues what `event` means; true when it was an input event (used or deliberately dropped).
  // `window` is the letterbox of the window in its own coordinates (the ones mouse events use).
  bool Handle(const SDL_Event& event, const Letterbox& window);
  // Lets go of every pointer and key still held (focus lost: their releases would never come).
  void ReleaseAll();

 private:
  int NextFingerId() const;

  PointerInput& input_;
  bool mouseDown_ = false;
  Vec2 mouseAt_{};
  std::map<SDL_FingerID, std::pair<int, Vec2>> fingers_;  // pointer id and last canvas point
  std::set<KeyCode> keysDown_;
};

}  // namespace engine
