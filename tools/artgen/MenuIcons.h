#pragma once

#include <string_view>

#include "Shapes.h"

namespace artgen {

// The icons of the menu buttons, each drawn in a square of `size` around `centre` with the ink
// outline of the rest of the art: mode tiles (story, free, mix, pvp), side buttons (spin, gift,
// shop, settings, rate) and the small marks (video, play, trophy). An unknown name is empty.
class MenuIcons {
 public:
  static Figure Icon(std::string_view name, engine::Vec2 centre, float size);
};

}  // namespace artgen
