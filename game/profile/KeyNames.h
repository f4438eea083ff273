#pragma once

#include <string>
#include <string_view>

#include "ui/KeyCode.h"

namespace game {

// The game's keys by their SDL key names ("D", "Left", "Escape", "Return", "F11"), the names
// input scripts use. Reading ignores the case of letters, as SDL does.
class KeyNames {
 public:
  // Empty for KeyCode::Unknown.
  static std::string_view Name(engine::KeyCode key);
  // KeyCode::Unknown when the game has no key of that name.
  static engine::KeyCode FromName(std::string_view name);
  // Every name, for messages: "A-Z, 0-9, Left, ...".
  static std::string Listing();
};

}  // namespace game
