#pragma once

#include <map>
#include <memory>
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
//
// Game controllers are opened as they are plugged in, once OpenControllers has started SDL's
// controller subsystem; their buttons are reported as the keys they stand for (GamepadKey), so
// a pad plays the lanes and pauses exactly as the keyboard does.
class SdlInput {
 public:
  explicit SdlInput(PointerInput& input);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // The key a controller button stands for: the d-pad is the arrow keys; the face buttons
  // west, south, north and east are D F J K (lanes left to right, like the d-pad's); the left
  // and right shoulders the two middle lanes; Start and Back are Escape. Others: Unknown.
  static KeyCode GamepadKey(SDL_GameControllerButton button);

  // Queues what `event` means; true when it was an input event (used or deliberately dropped).
  // `window` is the letterbox of the window in its own coordinates (the ones mouse events use).
  bool Handle(const SDL_Event& event, const Letterbox& window);
  // Lets go of every pointer and key still held (focus lost: their releases would never come).
  void ReleaseAll();
  // Starts the controller subsystem (once). Pads already plugged in are then announced as
  // added. Enumerating devices takes a while, which a window spends after its first frame.
  void OpenControllers();

 private:
  struct CloseController {
    void operator()(SDL_GameController* controller) const;
  };

  int NextFingerId() const;
  void Key(KeyCode key, bool down, bool repeat);

  PointerInput& input_;
  bool mouseDown_ = false;
  Vec2 mouseAt_{};  // where the mouse is, pressed or not: wheel reports land there
  std::map<SDL_FingerID, std::pair<int, Vec2>> fingers_;  // pointer id and last canvas point
  std::set<KeyCode> keysDown_;
  bool controllersAsked_ = false;
  bool controllers_ = false;  // the controller subsystem started
  std::map<SDL_JoystickID, std::unique_ptr<SDL_GameController, CloseController>> pads_;
};

}  // namespace engine
