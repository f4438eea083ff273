#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/Sprite.h"

namespace artgen {

// The pictures of the home, story and free-play screens, written as sprites/menu/<stem>: the
// backgrounds, the logo, the mode titles in the white and black pairs the home and story screens
// blink between (title_<word>_white|black), the mode tiles and side buttons with their icons,
// the song-row frame and its buttons, arrows, the lock and "new" badges. One palette with the
// match screen: flat fills, the violet ink outline, a lighter band on top of every button.
class MenuPainter {
 public:
  static const std::vector<std::string>& Names();
  static std::optional<engine::Sprite> Sprite(const std::string& stem);
};

}  // namespace artgen
