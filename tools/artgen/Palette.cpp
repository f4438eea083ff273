/*
 * Converts between colour texts and float colours, and derives shades from a base colour. The
 * functions keep no state and work on copies, so calls can be nested freely.
 */
#include "Palette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "assets/SpriteReader.h"

namespace artgen {

engine::Color Hex(std::string_view text) {
  auto c = engine::SpriteReader::ParseColor(std::string(text));
  if (!c) throw std::invalid_argument("not a colour: \"" + std::string(text) + "\"");
  return *c;
}

std::string ToHex(engine::Color c) {
  auto byte = [](float v) {
    return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  char text[10];
  // The test is on the rounded byte, so an alpha of 0.999 becomes 255 and gets the short form. The
  // long form fills the buffer: nine characters and the terminator.
  if (byte(c.a) == 255) {
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  } else {
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b),
                  byte(c.a));
  }
  return text;
}

engine::Color Lighter(engine::Color c, float t) {
  engine::Color out = engine::Lerp(c, engine::Color::White(), t);
  // The blend may move alpha too, so the input's own alpha is put back.
  out.a = c.a;
  return out;
}

engine::Color Darker(engine::Color c, float t) {
  engine::Color out = engine::Lerp(c, engine::Color::Black(), t);
  out.a = c.a;
  return out;
}

engine::Color WithAlpha(engine::Color c, float a) {
  c.a = a;
  return c;
}

engine::Color Hsv(float hue, float saturation, float value) {
  // The inner fmod keeps the sign of a negative hue, hence the added turn and second fmod: -30
  // becomes 330, then 5.5, which picks the last sector with red full and blue at half the chroma.
  const float h = std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f) / 60.0f;
  const float chroma = value * saturation;
  const float x = chroma * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
  const float m = value - chroma;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h)) {
    case 0:
      r = chroma, g = x;
      break;
    case 1:
      r = x, g = chroma;
      break;
    case 2:
      g = chroma, b = x;
      break;
    case 3:
      g = x, b = chroma;
      break;
    case 4:
      r = x, b = chroma;
      break;
    default:
      r = chroma, b = x;
      break;
  }
  return {r + m, g + m, b + m, 1.0f};
}

}  // namespace artgen
