#pragma once

#include <string>

#include "assets/Sprite.h"

namespace artgen {

// The small pictures of the interface: rating words, coin and prize icons, panel pieces and the
// app icon. Each is a fixed design; the rating words differ in colour and backing shape as well
// as in lettering, so they read even at a glance.
class BadgePainter {
 public:
  static engine::Sprite Rating(const std::string& word);  // "sick", "good", "bad", "shit"
  static engine::Sprite Coin();
  static engine::Sprite Prize(const std::string& kind);  // coin, skinboy, skingirl, skinarrow
  static engine::Sprite Panel();
  static engine::Sprite Button();
  static engine::Sprite SliderBackground();
  static engine::Sprite SliderFill();
  static engine::Sprite AppIcon();
};

}  // namespace artgen
