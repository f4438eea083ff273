#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/Sprite.h"

namespace artgen {

// The pictures of the PvP screens: the split versus backdrop, the search radar and the burst of
// a found match, the VS badge, the portrait slot of the search wheel, name plates, the battle
// button and the record's stat tiles. Same palette and ink as the match screen.
class PvPPainter {
 public:
  // Stems under sprites/ui/ this painter makes.
  static const std::vector<std::string>& Names();
  // None when `stem` is not one of Names().
  static std::optional<engine::Sprite> Sprite(const std::string& stem);
};

}  // namespace artgen
