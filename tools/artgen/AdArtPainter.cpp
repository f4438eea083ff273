/*
 * Draws the advertisement pieces as vector sprites. A caller asks Piece for a name, which picks
 * one of the local functions; each starts a blank canvas of fixed size and appends shapes from
 * back to front, so a later shape covers an earlier one. Coordinates are canvas pixels with y
 * growing upwards. Names lists what can be asked for and has to be kept in step with the branches
 * of Piece.
 */
#include "AdArtPainter.h"

#include <cmath>
#include <numbers>

#include "Palette.h"
#include "Shapes.h"
#include "SpriteWriter.h"

namespace artgen {

using engine::Color;
using engine::Vec2;

namespace {

Color Ink() {
  return Hex(kInk);
}

// A bar of `length` and `thickness` through `centre`, turned by `degrees`.
Shape Bar(Vec2 centre, float length, float thickness, float degrees) {
  // Half of the length and half of the thickness become two vectors at right angles, and the four
  // corners are the centre plus or minus each. At 45 degrees, 64 by 16 gives along (22.6, 22.6)
  // and across (-5.7, 5.7). The corners go round the outline in order, so the polygon does not
  // cross itself.
  const float a = degrees * std::numbers::pi_v<float> / 180.0f;
  const Vec2 along{std::cos(a) * length * 0.5f, std::sin(a) * length * 0.5f};
  const Vec2 across{-std::sin(a) * thickness * 0.5f, std::cos(a) * thickness * 0.5f};
  return Poly({{centre.x - along.x - across.x, centre.y - along.y - across.y},
               {centre.x + along.x - across.x, centre.y + along.y - across.y},
               {centre.x + along.x + across.x, centre.y + along.y + across.y},
               {centre.x - along.x + across.x, centre.y - along.y + across.y}},
              Ink());
}

// The disc is 128 wide on a canvas of 140, which leaves 6 pixels on each side for its outline. The
// two bars cross at the centre and come last, to lie on top.
engine::Sprite Close() {
  engine::Sprite s = SpriteWriter::Blank(140, 140);
  s.shapes.push_back(WithInk(Ellipse({70, 70}, 128, 128, Hex("#ffffff")), Ink(), 8));
  s.shapes.push_back(Bar({70, 70}, 64, 16, 45));
  s.shapes.push_back(Bar({70, 70}, 64, 16, -45));
  return s;
}

engine::Sprite Card() {
  engine::Sprite s = SpriteWriter::Blank(1000, 600);
  s.shapes.push_back(WithInk(Rounded({500, 300}, 984, 584, 56, Hex("#ffffff")), Ink(), 10));
  s.shapes.push_back(Rounded({500, 540}, 900, 36, 18, Hex("#ffffffb0")));
  return s;
}

// Each of the 16 rays starts 22.5 degrees after the last and is 11.25 degrees wide, so rays and
// gaps are equal: ray 1 covers 22.5 to 33.75 degrees. The length of 700 runs past the sides, which
// are 500 away, and nearly reaches the corners at about 707.
engine::Sprite Rays() {
  engine::Sprite s = SpriteWriter::Blank(1000, 1000);
  constexpr int kRays = 16;
  const Vec2 c{500, 500};
  for (int i = 0; i < kRays; ++i) {
    const float a0 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRays;
    const float a1 = a0 + std::numbers::pi_v<float> / kRays;
    s.shapes.push_back(Poly({c,
                             {c.x + 700 * std::cos(a0), c.y + 700 * std::sin(a0)},
                             {c.x + 700 * std::cos(a1), c.y + 700 * std::sin(a1)}},
                            Hex("#ffffff")));
  }
  return s;
}

engine::Sprite Tag() {
  engine::Sprite s = SpriteWriter::Blank(160, 90);
  s.shapes.push_back(WithInk(Rounded({80, 45}, 148, 78, 22, Hex("#ffd23f")), Ink(), 6));
  return s;
}

// A corner radius of 49 is half the height of 98, which makes the ends full half circles; the
// inner bar does the same with 9 and 18.
engine::Sprite Pill() {
  engine::Sprite s = SpriteWriter::Blank(560, 110);
  s.shapes.push_back(WithInk(Rounded({280, 55}, 548, 98, 49, Hex("#2b2150")), Ink(), 6));
  s.shapes.push_back(Rounded({280, 80}, 480, 18, 9, Hex("#4d3d8f")));
  return s;
}

// Plain rectangles over the full width, with no rounding or margin at the ends. The ink line fills
// y 100 to 110, the top edge.
engine::Sprite Strip() {
  engine::Sprite s = SpriteWriter::Blank(1920, 110);
  s.shapes.push_back(Rect({960, 55}, 1920, 110, Hex("#ffffff")));
  s.shapes.push_back(Rect({960, 105}, 1920, 10, Ink()));
  s.shapes.push_back(Rect({960, 88}, 1920, 12, Hex("#ffffff80")));
  return s;
}

// The bars slope down towards each other and their inner ends meet near (70, 30), making a V that
// points down.
engine::Sprite Chevron() {
  engine::Sprite s = SpriteWriter::Blank(140, 80);
  s.shapes.push_back(WithInk(Rounded({70, 40}, 130, 70, 24, Hex("#ffffff")), Ink(), 6));
  s.shapes.push_back(Bar({56, 42}, 36, 12, -40));
  s.shapes.push_back(Bar({84, 42}, 36, 12, 40));
  return s;
}

}  // namespace

// Built on the first call and kept for the whole run, so the returned reference stays valid.
const std::vector<std::string>& AdArtPainter::Names() {
  static const std::vector<std::string> kNames{"close", "card",  "rays",   "tag",
                                               "pill",  "strip", "chevron"};
  return kNames;
}

// A new piece needs a branch here as well as its name in the list above; a listed name without a
// branch yields no sprite.
std::optional<engine::Sprite> AdArtPainter::Piece(const std::string& name) {
  if (name == "close") return Close();
  if (name == "card") return Card();
  if (name == "rays") return Rays();
  if (name == "tag") return Tag();
  if (name == "pill") return Pill();
  if (name == "strip") return Strip();
  if (name == "chevron") return Chevron();
  return std::nullopt;
}

}  // namespace artgen
