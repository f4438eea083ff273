#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/Sprite.h"

namespace artgen {

// The mix mode screen's pictures: its stage backdrop and title ribbon, the song card with its
// lock badge, play and arrow buttons, and each mixed-character song's banner and board, which
// show the song's cast of opponents taking turns. Same palette and ink as the match screen.
class MixPainter {
 public:
  // Stems under sprites/ui/ this painter makes.
  static const std::vector<std::string>& Names();
  // None when `stem` is not one of Names().
  static std::optional<engine::Sprite> Sprite(const std::string& stem);

  // A mix song's banner (600 × 180) and board (420 × 520); `cast` holds the opponents' head
  // icons (150 px sprites) in the order they sing.
  static engine::Sprite Banner(const std::string& songId, const std::vector<engine::Sprite>& cast);
  static engine::Sprite Board(const std::string& songId, const std::vector<engine::Sprite>& cast);
};

}  // namespace artgen
