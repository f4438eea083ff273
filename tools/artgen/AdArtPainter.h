#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/Sprite.h"

namespace artgen {

// The pieces of our own advertisements (house ads): the full-screen promotion's card, sunburst,
// close button, "AD" tag and countdown pill, and the bottom banner's strip and collapse button.
// Drawn white where the game tints them, so one card serves every promotion's colour.
class AdArtPainter {
 public:
  static const std::vector<std::string>& Names();
  // A piece by name; none for a name the painter does not make.
  static std::optional<engine::Sprite> Piece(const std::string& name);
};

}  // namespace artgen
