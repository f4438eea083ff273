#pragma once

#include <string_view>

#include "Shapes.h"

namespace artgen {

// Bold lettering for the art (rating words, banners): capital letters on a 5 × 7 grid of cells,
// each row's runs of cells merged into one rounded bar. Hand-made because the sprites are
// vectors: a font file would need rasterising at run time and would not carry the ink outline.
class BlockLetters {
 public:
  // The word centred on `centre`, `cell` pixels per grid cell, with an ink outline; letters it
  // does not know are left as gaps. `solid` joins the rows into square strokes (titles) instead
  // of rounded bars.
  static Figure Word(std::string_view word, engine::Vec2 centre, float cell, engine::Color fill,
                     engine::Color ink, float inkWidth, bool solid = false);
  static bool Knows(char letter);
};

}  // namespace artgen
