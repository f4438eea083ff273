#pragma once

#include "CharacterLook.h"
#include "assets/Sprite.h"

namespace artgen {

// Pictures of a character's face: the menu portrait (head and shoulders on a round backdrop,
// 300 px) and the health-bar icon (the head alone, 150 px), each calm or hurt.
class PortraitPainter {
 public:
  static engine::Sprite Portrait(const CharacterLook& look, int facing, bool hurt);
  static engine::Sprite Icon(const CharacterLook& look, int facing, bool hurt);
};

}  // namespace artgen
