/*
 * Turns a skin's colours into arrow, hold line and shop icon sprites. Skins come from the art
 * source through Load, or from a bare name through FromName, and are plain values from then on.
 * Notes and buttons share one arrow painter and differ in colour, core and turn; note and hold
 * pieces take their colour from NoteColour, so a lane matches along its whole length. Shapes are
 * appended from back to front.
 */
#include "ArrowSkin.h"

#include <nlohmann/json.hpp>

#include "NameRandom.h"
#include "Palette.h"
#include "Shapes.h"
#include "SpriteWriter.h"

#include "ArtSource.h"

namespace artgen {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float kNoteSize = 128;

}  // namespace

std::vector<ArrowSkin> ArrowSkin::Load(const std::filesystem::path& file) {
  std::vector<ArrowSkin> skins;
  // The callback keeps `where` up to date as it goes, so that a fault can be reported with the
  // skin it occurred in.
  ReadArtSource(file, [&](const nlohmann::json& doc, std::string& where) {
    for (const auto& node : doc.at("skins")) {
      ArrowSkin s;
      s.name = node.at("name").get<std::string>();
      where = "skins." + s.name;
      const auto& lanes = node.at("lanes");
      // Checked before the loop, which reads exactly four entries in lane order: left, down, up,
      // right.
      if (lanes.size() != 4) throw std::runtime_error("\"lanes\" needs four colours");
      for (std::size_t i = 0; i < 4; ++i) s.lanes[i] = Hex(lanes[i].get<std::string>());
      // From here on the keys are optional: value() falls back to a default, while at() above
      // throws when a key is missing.
      s.ink = Hex(node.value("ink", std::string(kInk)));
      s.button = Hex(node.value("button", std::string("#8d8aa8")));
      s.pad = node.value("pad", s.pad);
      s.inkWidth = node.value("inkWidth", s.inkWidth);
      skins.push_back(std::move(s));
    }
  });
  return skins;
}

// The name is the only input. The hues lie a quarter turn apart and are not wrapped here: a start
// of 300 gives 300, 390, 480 and 570, so Hsv has to accept hues above 360. The pad and ink width
// keep the defaults of the struct.
ArrowSkin ArrowSkin::FromName(const std::string& name) {
  NameRandom r(name);
  const float hue = r.Range(0, 360);
  ArrowSkin s;
  s.name = name;
  for (std::size_t i = 0; i < 4; ++i)
    s.lanes[i] = Hsv(hue + 90.0f * static_cast<float>(i), 0.7f, 0.95f);
  s.ink = Hex(kInk);
  s.button = Hex("#8d8aa8");
  return s;
}

// Degrees run counterclockwise from pointing right. The mask keeps the index within the table, so
// lane 5 reads as lane 1.
float ArrowSkin::LaneDegrees(int lane) {
  static constexpr float kDegrees[4] = {180, 270, 90, 0};
  return kDegrees[lane & 3];
}

Color ArrowSkin::NoteColour(int lane, bool opponent) const {
  const Color c = lanes[static_cast<std::size_t>(lane & 3)];
  // The opponent's notes are the same hue, dimmed, so the player's own stand out.
  return opponent ? engine::Lerp(c, Hex("#4b4670"), 0.35f) : c;
}

// The plate goes in first, then the outlined arrow, then a smaller arrow as its core, moved by
// innerOffset. A pad other than "circle" or "square" draws no plate and raises no error. The
// plate's outline is thinner than the arrow's, 4.2 against 7 by default.
engine::Sprite ArrowSkin::Arrow(Color fill, float degrees, Color inner, float innerSize,
                                Vec2 innerOffset) const {
  engine::Sprite s = SpriteWriter::Blank(kNoteSize, kNoteSize);
  const Vec2 centre{kNoteSize / 2, kNoteSize / 2};
  if (pad == "circle") {
    s.shapes.push_back(
        WithInk(Ellipse(centre, 118, 118, Darker(fill, 0.55f)), ink, inkWidth * 0.6f));
  } else if (pad == "square") {
    s.shapes.push_back(
        WithInk(Rounded(centre, 116, 116, 24, Darker(fill, 0.55f)), ink, inkWidth * 0.6f));
  }
  s.shapes.push_back(WithInk(Poly(ArrowPoints(centre, 100, degrees), fill), ink, inkWidth));
  s.shapes.push_back(Poly(ArrowPoints(centre + innerOffset, innerSize, degrees), inner));
  return s;
}

engine::Sprite ArrowSkin::Button(int lane) const {
  // A hollow-looking receptor: the same arrow in the skin's neutral tone with a darker core.
  return Arrow(button, LaneDegrees(lane), Darker(button, 0.3f), 60, {0, 0});
}

engine::Sprite ArrowSkin::ShopIcon() const {
  engine::Sprite s = SpriteWriter::Blank(256, 256);
  s.shapes.push_back(WithInk(Rounded({128, 128}, 244, 244, 48, button), ink, inkWidth));
  s.shapes.push_back(Rounded({128, 200}, 200, 40, 20, Lighter(button, 0.25f)));
  // Left and down above, up and right below: the lane row folded in two.
  const std::array<Vec2, 4> at{Vec2{20, 130}, Vec2{126, 130}, Vec2{20, 24}, Vec2{126, 24}};
  // Scaled by 0.86, a note of 128 becomes about 110 pixels wide, so two side by side take x 20 to
  // 236, within the plate's 6 to 250. The shapes are copied into this one sprite, after the plate
  // so that they lie on it.
  for (int lane = 0; lane < 4; ++lane) {
    const engine::Sprite note = Note(lane, false);
    const Figure placed = Placed(note.shapes, at[static_cast<std::size_t>(lane)], 0.86f);
    s.shapes.insert(s.shapes.end(), placed.begin(), placed.end());
  }
  return s;
}

// The light core sits 6 pixels up and to the left of the centre. An opponent's note also gets a
// small pale dot, so it differs by shape as well as by colour.
engine::Sprite ArrowSkin::Note(int lane, bool opponent) const {
  const Color c = NoteColour(lane, opponent);
  engine::Sprite s = Arrow(c, LaneDegrees(lane), Lighter(c, 0.45f), 56, {-6, 6});
  if (opponent) s.shapes.push_back(WithInk(Ellipse({64, 64}, 16, 16, Hex("#ffffffcc")), ink, 3));
  return s;
}

// The line fills the full height of 128, leaving no gap at either end, and covers x 7 to 37 of the
// 44. A narrow light stripe runs left of the middle.
engine::Sprite ArrowSkin::Hold(int lane, bool opponent) const {
  engine::Sprite s = SpriteWriter::Blank(44, 128, {0.5f, 0.0f});
  const Color c = NoteColour(lane, opponent);
  s.shapes.push_back(WithInk(Rect({22, 64}, 30, 128, WithAlpha(c, 0.9f)), ink, inkWidth * 0.6f));
  s.shapes.push_back(Rect({17, 64}, 7, 128, WithAlpha(Lighter(c, 0.5f), 0.8f)));
  return s;
}

// Uses the same width, centre and stripe position as Hold, so that the two line up. The radius of
// 15 is half the width of 30, which rounds the ends fully.
engine::Sprite ArrowSkin::HoldEnd(int lane, bool opponent) const {
  engine::Sprite s = SpriteWriter::Blank(44, 48, {0.5f, 0.0f});
  const Color c = NoteColour(lane, opponent);
  s.shapes.push_back(
      WithInk(Rounded({22, 24}, 30, 44, 15, WithAlpha(c, 0.9f)), ink, inkWidth * 0.6f));
  s.shapes.push_back(Rounded({17, 24}, 7, 36, 3, WithAlpha(Lighter(c, 0.5f), 0.8f)));
  return s;
}

}  // namespace artgen
