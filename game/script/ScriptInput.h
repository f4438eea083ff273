#pragma once

#include <string>

#include "core/Math.h"
#include "ui/KeyCode.h"

namespace game {

// Where a script's inputs go: into the window's event queue, so that they travel the path of a
// player's, or (headless) straight into the engine's input queue. Either way they reach the game
// at the start of the next frame. Points are canvas points as the engine has them (y up).
class ScriptInput {
 public:
  virtual ~ScriptInput() = default;
  virtual void Key(engine::KeyCode key, bool down) = 0;
  // `finger` -1 is the mouse's left button.
  virtual void Pointer(int finger, engine::Vec2 canvas, bool down) = 0;
  virtual void Text(const std::string& utf8) = 0;
};

}  // namespace game
