#pragma once

#include "scenes/MenuLayout.h"

namespace engine {
class GameObject;
}

namespace game {

class UIControll;
class UIHomeControll;

// The home screen's layout: the background, the logo, four mode tiles across the middle with
// their titles, the spin, gift and shop buttons down the left, settings and rate at the top
// left, the coin bar at the top right, the daily notice on the gift, and the black cover. The
// bottom strip stays free for the banner.
class HomeScreenBuilder {
 public:
  static UIHomeControll& Build(engine::GameObject& canvas, UIControll& router,
                               const MenuDeps& deps);
};

}  // namespace game
