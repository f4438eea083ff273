#pragma once

#include <string>
#include <string_view>

#include "core/Math.h"

namespace artgen {

// Colour arithmetic for the art: the stage palette is written as "#rrggbb" texts in the art
// sources, and every shade, ink and highlight is derived from a base colour so skins stay
// coherent when only their base colours change.
engine::Color Hex(std::string_view text);  // throws std::invalid_argument on a malformed text
std::string ToHex(engine::Color c);        // "#rrggbb", or "#rrggbbaa" when not opaque
engine::Color Lighter(engine::Color c, float t);
engine::Color Darker(engine::Color c, float t);
engine::Color WithAlpha(engine::Color c, float a);
// Hue in degrees, saturation and value 0..1.
engine::Color Hsv(float hue, float saturation, float value);

// The outline colour of every figure: a deep violet reads as black on the bright stage but keeps
// the art from looking muddy.
inline constexpr std::string_view kInk = "#1b1030";

}  // namespace artgen
