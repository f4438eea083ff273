/*
 * Draws the interface's small pictures as stacks of vector shapes on blank canvases of fixed size.
 * Each public method starts a blank sprite and appends shapes from back to front, so the order of
 * the calls decides what covers what. Coordinates are canvas pixels with y growing upwards, which
 * is why the highlight bars sit at a larger y than the centres of their plates. Ratings and prizes
 * pick their design from a string, and an unrecognised string falls through to the last design
 * instead of failing.
 */
#include "BadgePainter.h"

#include <cmath>
#include <numbers>

#include "BlockLetters.h"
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

void Add(engine::Sprite& s, const Figure& f) {
  s.shapes.insert(s.shapes.end(), f.begin(), f.end());
}

// A closed blob: a circle whose radius wobbles with the angle, for the splat behind "shit".
std::vector<Vec2> Blob(Vec2 centre, float rx, float ry, int lobes, float wobble) {
  std::vector<Vec2> points;
  // The loop stops at 350 degrees, one step of 10 short of a full turn, because point 36 would
  // repeat point 0. A whole number of `lobes` makes the sine meet itself there; a fractional one
  // would leave a step in the outline.
  for (int i = 0; i < 36; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 36.0f;
    const float k = 1 + wobble * std::sin(a * static_cast<float>(lobes));
    points.push_back({centre.x + rx * k * std::cos(a), centre.y + ry * k * std::sin(a)});
  }
  return points;
}

// Takes its measures as fractions of the diameter `d`, so the large coin and the three small prize
// coins keep the same proportions: the ink is 4.2 wide at 70 and just under 7 at 116.
void AddCoinFace(engine::Sprite& s, Vec2 c, float d) {
  s.shapes.push_back(WithInk(Ellipse(c, d, d, Hex("#ffc928")), Ink(), d * 0.06f));
  s.shapes.push_back(Ellipse(c, d * 0.72f, d * 0.72f, Hex("#ffe27a")));
  s.shapes.push_back(Poly(StarPoints(c, d * 0.3f, d * 0.13f, 5), Hex("#e89a12")));
}

}  // namespace

engine::Sprite BadgePainter::Rating(const std::string& word) {
  engine::Sprite s = SpriteWriter::Blank(420, 200);
  const Vec2 c{210, 100};
  Color letters = Hex("#ffffff");
  if (word == "sick") {
    s.shapes.push_back(WithInk(Poly(StarPoints(c, 150, 96, 12, 0), Hex("#ff3d9a")), Ink(), 6));
    s.shapes.push_back(Poly(StarPoints(c, 112, 80, 12, 15), Hex("#ffd23f")));
    letters = Hex("#fff7d6");
  } else if (word == "good") {
    s.shapes.push_back(WithInk(Rounded(c, 360, 130, 65, Hex("#2fd67b")), Ink(), 6));
    s.shapes.push_back(Rounded(c + Vec2{0, 28}, 300, 36, 18, Hex("#7df0b0")));
  } else if (word == "bad") {
    s.shapes.push_back(WithInk(
        Poly({{40, 100}, {90, 170}, {330, 170}, {380, 100}, {330, 30}, {90, 30}}, Hex("#ff8a2b")),
        Ink(), 6));
    letters = Hex("#fff0dc");
  } else {
    s.shapes.push_back(WithInk(Poly(Blob(c, 170, 80, 7, 0.12f), Hex("#8a5a3c")), Ink(), 6));
    s.shapes.push_back(WithInk(Ellipse({362, 160}, 30, 30, Hex("#8a5a3c")), Ink(), 4));
    s.shapes.push_back(WithInk(Ellipse({52, 42}, 22, 22, Hex("#8a5a3c")), Ink(), 4));
    letters = Hex("#d9ccb8");
  }
  // The lettering goes on last so the backing cannot cover it. A four-letter word at 13 pixels per
  // cell is (4 * 6 - 1) * 13 = 299 wide, which fits the 360-wide "good" plate; a larger cell needs
  // that sum redone.
  Add(s, BlockLetters::Word(word, c, 13, letters, Ink(), 6));
  return s;
}

engine::Sprite BadgePainter::Coin() {
  engine::Sprite s = SpriteWriter::Blank(128, 128);
  AddCoinFace(s, {64, 64}, 116);
  return s;
}

engine::Sprite BadgePainter::Prize(const std::string& kind) {
  engine::Sprite s = SpriteWriter::Blank(160, 160);
  const Vec2 c{80, 80};
  // This colour stays for coins and for an unrecognised kind, matching the final branch below. It
  // must be settled before the plate is drawn, since the highlight is mixed from it too.
  Color plate = Hex("#5b3fd1");
  if (kind == "skinboy") plate = Hex("#2f8cff");
  if (kind == "skingirl") plate = Hex("#ff4f8b");
  if (kind == "skinarrow") plate = Hex("#22c4a4");
  s.shapes.push_back(WithInk(Rounded(c, 148, 148, 32, plate), Ink(), 7));
  s.shapes.push_back(Rounded(c + Vec2{0, 44}, 120, 30, 15, Lighter(plate, 0.3f)));
  if (kind == "skinboy") {  // a T-shirt
    s.shapes.push_back(WithInk(Poly({{50, 128},
                                     {66, 118},
                                     {94, 118},
                                     {110, 128},
                                     {134, 104},
                                     {116, 88},
                                     {108, 96},
                                     {108, 34},
                                     {52, 34},
                                     {52, 96},
                                     {44, 88},
                                     {26, 104}},
                                    Hex("#ffd23f")),
                               Ink(), 5));
  } else if (kind == "skingirl") {  // a dress
    s.shapes.push_back(WithInk(
        Poly({{64, 130}, {96, 130}, {92, 100}, {124, 30}, {36, 30}, {68, 100}}, Hex("#ffe1f0")),
        Ink(), 5));
    // Passing through (80, 102) twice pinches the outline into two triangles that meet there,
    // which makes a bow at the dress's waist.
    s.shapes.push_back(WithInk(
        Poly({{58, 112}, {80, 102}, {102, 112}, {102, 92}, {80, 102}, {58, 92}}, Hex("#ff3d9a")),
        Ink(), 3));
  } else if (kind == "skinarrow") {
    s.shapes.push_back(WithInk(Poly(ArrowPoints(c, 110, 90), Hex("#ffd23f")), Ink(), 6));
  } else {  // coins
    AddCoinFace(s, {60, 62}, 70);
    AddCoinFace(s, {100, 70}, 70);
    AddCoinFace(s, {80, 100}, 70);
  }
  return s;
}

engine::Sprite BadgePainter::Panel() {
  engine::Sprite s = SpriteWriter::Blank(600, 400);
  // The plate is 16 smaller than the canvas both ways, so each side has a margin of 8, equal to
  // the ink width; change one with the other.
  s.shapes.push_back(WithInk(Rounded({300, 200}, 584, 384, 40, Hex("#2b2150")), Ink(), 8));
  s.shapes.push_back(Rounded({300, 200}, 548, 348, 28, Hex("#3a2d6e")));
  s.shapes.push_back(Rounded({300, 352}, 500, 24, 12, Hex("#4d3d8f")));
  return s;
}

engine::Sprite BadgePainter::Button() {
  engine::Sprite s = SpriteWriter::Blank(300, 110);
  s.shapes.push_back(WithInk(Rounded({150, 55}, 288, 98, 40, Hex("#ff4f8b")), Ink(), 6));
  s.shapes.push_back(Rounded({150, 76}, 250, 26, 13, Hex("#ff8fb6")));
  return s;
}

engine::Sprite BadgePainter::SliderBackground() {
  engine::Sprite s = SpriteWriter::Blank(400, 40);
  s.shapes.push_back(WithInk(Rounded({200, 20}, 392, 32, 16, Hex("#1b1030")), Hex("#4a3c80"), 4));
  return s;
}

engine::Sprite BadgePainter::SliderFill() {
  engine::Sprite s = SpriteWriter::Blank(400, 40);
  // Same rectangle and corner radius as the background's track, so the two line up when one is
  // laid over the other.
  s.shapes.push_back(Rounded({200, 20}, 392, 32, 16, Hex("#42e6a4")));
  s.shapes.push_back(Rounded({200, 27}, 370, 9, 4, Hex("#a6ffd9")));
  return s;
}

engine::Sprite BadgePainter::AppIcon() {
  engine::Sprite s = SpriteWriter::Blank(256, 256);
  s.shapes.push_back(Rounded({128, 128}, 256, 256, 56, Hex("#2b1660")));
  s.shapes.push_back(Ellipse({128, 120}, 196, 196, Hex("#ff4f8b")));
  s.shapes.push_back(Ellipse({128, 120}, 150, 150, Hex("#ff8a2b")));
  s.shapes.push_back(WithInk(Poly(ArrowPoints({128, 124}, 150, 90), Hex("#ffd23f")), Ink(), 10));
  s.shapes.push_back(Poly(ArrowPoints({120, 134}, 78, 90), Hex("#fff3b0")));
  s.shapes.push_back(Poly(StarPoints({52, 206}, 20, 8, 4), Hex("#ffffff")));
  s.shapes.push_back(Poly(StarPoints({206, 50}, 14, 6, 4), Hex("#ffffff")));
  return s;
}

}  // namespace artgen
