#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/Sprite.h"

namespace artgen {

// The settings panel's pictures: the on and off switches, the key caps of the lane bindings
// (idle and waiting for a key), the round minus and plus buttons and the slider knob. Same
// palette and ink as the match screen.
class SettingsPainter {
 public:
  // Stems under sprites/ui/ this painter makes.
  static const std::vector<std::string>& Names();
  // None when `stem` is not one of Names().
  static std::optional<engine::Sprite> Sprite(const std::string& stem);
};

}  // namespace artgen
