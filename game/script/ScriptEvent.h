#pragma once

#include <string>
#include <variant>

#include "core/Math.h"
#include "ui/KeyCode.h"

namespace game {

// One event of an input script (a line of a JSON Lines file): when it fires and what it does.
// Pointer positions are script coordinates: canvas pixels from the top-left corner, y down, as
// tools outside the game write them.
struct ScriptEvent {
  // "at": seconds of loop time since launch; "song": seconds of the running match's clock.
  enum class Clock { Loop, Song };

  struct Key {
    engine::KeyCode key = engine::KeyCode::Unknown;
    bool down = true;
  };
  struct Pointer {
    static constexpr int kMouse = -1;  // "finger": -1 is the mouse's left button
    engine::Vec2 position{};
    bool down = true;
    int finger = 0;
  };
  struct Click {
    std::string button;  // the name of the button's object
  };
  struct Type {
    std::string text;
  };
  struct Screenshot {
    std::string path;
  };
  struct Quit {};
  using Action = std::variant<Key, Pointer, Click, Type, Screenshot, Quit>;

  int line = 0;  // in its file, for messages
  Clock clock = Clock::Loop;
  double time = 0.0;
  Action action{Quit{}};
};

}  // namespace game
