#pragma once

#include <string>

#include "ui/DrawList.h"
#include "ui/Graphic.h"

namespace engine {

// A line or block of UTF-8 text laid out in the object's rectangle. Texts catch touches by
// default, like every Graphic; a label on a button hands its touches to the button above it.
class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 32;  // canvas pixels
  TextAlignment alignment = TextAlignment::UpperLeft;
  // A rim around the glyphs keeps a label readable over any picture behind it.
  Color outlineColor = Color::Black();
  float outlineWidth = 0.0f;  // canvas pixels; 0 draws no outline

  void Collect(DrawList& list) const override;
};

}  // namespace engine
