#pragma once

#include <nlohmann/json.hpp>

#include "assets/Sprite.h"

namespace artgen {

// Writes a vector sprite in the description format engine::SpriteReader reads (the reader's
// header documents the keys). Numbers are rounded to hundredths of a pixel to keep files small.
class SpriteWriter {
 public:
  static engine::Sprite Blank(float width, float height, engine::Vec2 pivot = {0.5f, 0.5f});
  static nlohmann::ordered_json ToJson(const engine::Sprite& sprite);
};

// Rounds to hundredths, the precision every generated file is written with.
double Round2(double v);

}  // namespace artgen
