#pragma once

#include <set>

#include "script/ScriptInput.h"

namespace engine {
class PointerInput;
}

namespace game {

// A script's inputs queued straight into the engine (headless). What the window would drop is
// dropped here too — a release of a key or finger that is not held, a second press of the mouse
// button or of a finger already down — so a script does the same with and without a window.
class QueuedScriptInput : public ScriptInput {
 public:
  explicit QueuedScriptInput(engine::PointerInput& input) : input_(input) {}

  void Key(engine::KeyCode key, bool down) override;
  void Pointer(int finger, engine::Vec2 canvas, bool down) override;
  void Text(const std::string& utf8) override;

 private:
  engine::PointerInput& input_;
  std::set<engine::KeyCode> keys_;
  std::set<int> pointers_;
};

}  // namespace game
