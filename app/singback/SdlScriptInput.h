#pragma once

#include <cstdint>
#include <string>

#include "script/ScriptInput.h"

namespace engine {
class SdlWindow;
}

namespace singback {

// A script's inputs as real SDL events pushed into the window's queue, so that they travel the
// player's path: the key map, the letterbox, the touch and mouse handling, F11 and F12. Keys
// become key events, fingers touch events of a touch device of our own, the mouse (finger -1)
// left-button events at the canvas point's window pixel, and text text-input events.
class SdlScriptInput : public game::ScriptInput {
 public:
  explicit SdlScriptInput(const engine::SdlWindow& window) : window_(window) {}

  void Key(engine::KeyCode key, bool down) override;
  void Pointer(int finger, engine::Vec2 canvas, bool down) override;
  void Text(const std::string& utf8) override;

 private:
  const engine::SdlWindow& window_;
};

}  // namespace singback
