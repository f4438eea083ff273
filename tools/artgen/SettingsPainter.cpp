/*
 * Draws the settings pictures as stacks of flat shapes, each on a blank canvas with y pointing up.
 * Later shapes cover earlier ones, so each helper pushes the inked body first and the face,
 * highlight or mark after it. One table ties every stem to its painter; Names lists its stems and
 * Sprite looks one up in it, so adding an entry extends both.
 */
#include "SettingsPainter.h"

#include "PainterTable.h"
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

// A wide switch: a violet plate for the label and, at its right end, a track with its knob at
// the right (on, green) or the left (off, grey).
engine::Sprite Switch(bool on) {
  engine::Sprite s = SpriteWriter::Blank(500, 124);
  s.shapes.push_back(WithInk(Rounded({250, 60}, 488, 112, 40, Hex("#3a2d6e")), Ink(), 7));
  s.shapes.push_back(Rounded({250, 66}, 476, 98, 36, Hex("#4d3d8f")));
  const Color track = on ? Hex("#2fd67b") : Hex("#7a7890");
  s.shapes.push_back(WithInk(Rounded({405, 62}, 140, 70, 35, Darker(track, 0.25f)), Ink(), 5));
  s.shapes.push_back(Rounded({405, 66}, 132, 60, 30, track));
  // The track spans x 335 to 475 and the knob is 62 wide. At 440 it covers 409 to 471 and at 370
  // it covers 339 to 401, leaving 4 units at the nearer end either way.
  const float knob = on ? 440.0f : 370.0f;
  s.shapes.push_back(WithInk(Ellipse({knob, 64}, 62, 62, Hex("#ffffff")), Ink(), 5));
  return s;
}

// A key cap: a raised square key with a lighter top face.
engine::Sprite KeyCap(Color face) {
  engine::Sprite s = SpriteWriter::Blank(200, 124);
  s.shapes.push_back(WithInk(Rounded({100, 58}, 188, 108, 22, Darker(face, 0.35f)), Ink(), 7));
  // The face spans y 25 to 111 over a body from 4 to 112, so 21 units of dark side show below it
  // and 1 above.
  s.shapes.push_back(Rounded({100, 68}, 172, 86, 18, face));
  s.shapes.push_back(Rounded({100, 100}, 140, 14, 7, Lighter(face, 0.4f)));
  return s;
}

engine::Sprite RoundSign(bool plus) {
  engine::Sprite s = SpriteWriter::Blank(130, 130);
  s.shapes.push_back(WithInk(Ellipse({65, 62}, 118, 114, Hex("#c27b00")), Ink(), 7));
  s.shapes.push_back(Ellipse({65, 70}, 110, 102, Hex("#ffc928")));
  s.shapes.push_back(WithInk(Rect({65, 70}, 60, 18, Hex("#ffffff")), Ink(), 4));
  if (plus) s.shapes.push_back(WithInk(Rect({65, 70}, 18, 60, Hex("#ffffff")), Ink(), 4));
  // The upright's ink cuts across the level bar. This uninked strip, 2 units inside the bar on
  // each side, covers that ink and joins the two into one cross.
  if (plus) s.shapes.push_back(Rect({65, 70}, 56, 14, Hex("#ffffff")));
  return s;
}

engine::Sprite Knob() {
  engine::Sprite s = SpriteWriter::Blank(80, 80);
  s.shapes.push_back(WithInk(Ellipse({40, 40}, 68, 68, Hex("#ffffff")), Ink(), 7));
  s.shapes.push_back(Ellipse({40, 40}, 30, 30, Hex("#ff4f8b")));
  return s;
}

const PainterTable& Painters() {
  static const PainterTable kPainters{
      {"settings_switch_on", [] { return Switch(true); }},
      {"settings_switch_off", [] { return Switch(false); }},
      {"settings_key", [] { return KeyCap(Hex("#f2f0ff")); }},
      {"settings_key_wait", [] { return KeyCap(Hex("#ff8fb6")); }},
      {"settings_minus", [] { return RoundSign(false); }},
      {"settings_plus", [] { return RoundSign(true); }},
      {"settings_knob", &Knob},
  };
  return kPainters;
}

}  // namespace

const std::vector<std::string>& SettingsPainter::Names() {
  static const std::vector<std::string> kNames = StemsOf(Painters());
  return kNames;
}

std::optional<engine::Sprite> SettingsPainter::Sprite(const std::string& stem) {
  return Paint(Painters(), stem);
}

}  // namespace artgen
