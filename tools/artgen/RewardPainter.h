#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/Sprite.h"

namespace artgen {

// The pictures of the daily-reward calendar and the lucky-spin wheel: coin prizes in three
// sizes, the day tiles and their marks, the wheel with its eight segments, its pointer and hub,
// and the panel and buttons around them. Same palette and ink as the match screen.
class RewardPainter {
 public:
  // Stems under sprites/ui/ this painter makes.
  static const std::vector<std::string>& Names();
  // None when `stem` is not one of Names().
  static std::optional<engine::Sprite> Sprite(const std::string& stem);

  // The wheel's geometry, shared with the scene builder through these numbers: segment k is
  // centred 45 × k degrees counter-clockwise from the top, where the pointer sits.
  static constexpr float kWheelSize = 780.0f;
};

}  // namespace artgen
