#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/Sprite.h"

namespace artgen {

// The skin shop's pictures: its backdrop and demo stage, the tabs (plain and chosen), the skin
// tile with its highlight, lock, price and video buttons and equipped ribbon, the top bar's
// buttons and title ribbon, and the info popup. Each is drawn at the size the shop shows it.
class ShopPainter {
 public:
  // The stems under sprites/shop/.
  static const std::vector<std::string>& Pieces();
  // None when `stem` is not one of Pieces().
  static std::optional<engine::Sprite> Piece(const std::string& stem);
};

}  // namespace artgen
