#pragma once

#include "scenes/MenuLayout.h"

namespace engine {
class GameObject;
}

namespace game {

class UIFreeModeControll;

// The free-play screen's layout: the song list in a window that scrolls by drag and wheel, under
// a header (back button, title, coin bar) and over a footer kept for the banner, both drawn over
// the list so rows slide beneath them; the song item template; the black cover. Item buttons are
// named after their fields with the row's index ("buyBtn.3").
class FreeScreenBuilder {
 public:
  static constexpr float kRowHeight = 220.0f;

  static UIFreeModeControll& Build(engine::GameObject& canvas, const MenuDeps& deps);
};

}  // namespace game
