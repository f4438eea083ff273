#pragma once

#include <string_view>

#include "core/Math.h"

namespace engine {
class Button;
class Engine;
}  // namespace engine

namespace game {

// The buttons input scripts click by name: a button's object is named after the field that
// holds it (btnAgree, playButton, backButton), so a script reads like the screen's code.
class ButtonLocator {
 public:
  // The first active, interactable button whose object is named `name`, in scene order: the
  // current scene's objects depth first, then those kept across scene loads. None if there is
  // no such button.
  static engine::Button* Find(engine::Engine& engine, std::string_view name);
  // The centre of the button's rectangle in canvas points (y up).
  static engine::Vec2 Centre(const engine::Button& button);
};

}  // namespace game
