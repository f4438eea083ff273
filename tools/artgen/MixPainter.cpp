#include "MixPainter.h"

#include <algorithm>

#include "NameRandom.h"
#include "PainterTable.h"
#include "Palette.h"
#include "RewardPainter.h"
#include "Shapes.h"
#include "SpriteWriter.h"

namespace artgen {

using engine::Color;
using engine::Vec2;

namespace {

Color Ink() {
  return Hex(kInk);
}

// Stage lights: a fan of pale beams from one point above.
void Beams(engine::Sprite& s, Vec2 from, float length, int count, Color tint) {
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count - 1) - 0.5f;
    const float x = from.x + t * length * 1.4f;
    s.shapes.push_back(Poly({from, {x - 70, from.y - length}, {x + 70, from.y - length}}, tint));
  }
}

engine::Sprite Background() {
  engine::Sprite s = SpriteWriter::Blank(1920, 1080);
  s.shapes.push_back(Rect({960, 540}, 1920, 1080, Hex("#2a1b52")));
  // Diagonal bands, the mix mode's own pattern.
  for (int i = -4; i < 14; ++i) {
    const float x = 180.0f * static_cast<float>(i);
    s.shapes.push_back(
        Poly({{x, 0}, {x + 90, 0}, {x + 90 + 620, 1080}, {x + 620, 1080}}, Hex("#33226380")));
  }
  Beams(s, {420, 1120}, 900, 4, Hex("#ff4f8b22"));
  Beams(s, {1500, 1120}, 900, 4, Hex("#2f8cff22"));
  // The floor strip the banner sits on.
  s.shapes.push_back(Rect({960, 70}, 1920, 140, Hex("#1b1030")));
  s.shapes.push_back(Rect({960, 142}, 1920, 8, Hex("#ff4f8b")));
  NameRandom r("mix stage");
  for (int i = 0; i < 26; ++i) {
    const Vec2 c{r.Range(30, 1890), r.Range(170, 1060)};
    const float size = r.Range(6, 16);
    s.shapes.push_back(Poly(StarPoints(c, size, size * 0.4f, 4), Hex("#ffffff55")));
  }
  return s;
}

engine::Sprite Title() {
  engine::Sprite s = SpriteWriter::Blank(900, 170);
  s.shapes.push_back(WithInk(
      Poly({{130, 100}, {20, 130}, {70, 85}, {20, 40}, {150, 50}}, Hex("#c2306a")), Ink(), 6));
  s.shapes.push_back(WithInk(
      Poly({{770, 100}, {880, 130}, {830, 85}, {880, 40}, {750, 50}}, Hex("#c2306a")), Ink(), 6));
  s.shapes.push_back(WithInk(Rounded({450, 90}, 680, 130, 34, Hex("#ff4f8b")), Ink(), 8));
  s.shapes.push_back(Rounded({450, 130}, 620, 24, 12, Hex("#ff8fb6")));
  return s;
}

// The song card: a violet body, the board's dark slot on the left, a stripe along the top.
engine::Sprite Card() {
  engine::Sprite s = SpriteWriter::Blank(840, 760);
  s.shapes.push_back(WithInk(Rounded({420, 376}, 824, 736, 46, Hex("#3a2d6e")), Ink(), 9));
  s.shapes.push_back(Rounded({420, 380}, 790, 700, 36, Hex("#4d3d8f")));
  s.shapes.push_back(Rounded({205, 400}, 350, 440, 28, Hex("#2b2150")));
  s.shapes.push_back(Rounded({420, 714}, 700, 22, 11, Hex("#6a58b8")));
  return s;
}

engine::Sprite Padlock() {
  engine::Sprite s = SpriteWriter::Blank(200, 230);
  const Color gold = Hex("#ffc928");
  // The shackle: an ink ring with its lower half hidden by the body.
  s.shapes.push_back(WithInk(Ellipse({100, 150}, 130, 140, Hex("#b7b9c9")), Ink(), 8));
  s.shapes.push_back(Ellipse({100, 150}, 74, 84, Hex("#2b2150")));
  s.shapes.push_back(WithInk(Rounded({100, 70}, 180, 130, 26, gold), Ink(), 8));
  s.shapes.push_back(Rounded({100, 110}, 150, 22, 11, Hex("#ffe27a")));
  s.shapes.push_back(WithInk(Ellipse({100, 78}, 34, 34, Ink()), Ink(), 1));
  s.shapes.push_back(Rect({100, 52}, 14, 36, Ink()));
  return s;
}

// A round button with a chunky arrow pointing at `degrees`.
engine::Sprite ArrowButton(float degrees) {
  engine::Sprite s = SpriteWriter::Blank(140, 140);
  s.shapes.push_back(WithInk(Ellipse({70, 66}, 128, 124, Hex("#c27b00")), Ink(), 7));
  s.shapes.push_back(Ellipse({70, 74}, 120, 112, Hex("#ffc928")));
  s.shapes.push_back(WithInk(Poly(ArrowPoints({70, 74}, 66, degrees), Hex("#ffffff")), Ink(), 5));
  return s;
}

// The wide play button of an unlocked song: the green claim button with a play mark at its
// left end.
engine::Sprite PlayButton() {
  engine::Sprite s = *RewardPainter::Sprite("button_claim");
  s.shapes.push_back(WithInk(Poly({{44, 104}, {44, 44}, {94, 74}}, Hex("#ffffff")), Ink(), 5));
  return s;
}

// The square back button: a left arrow on a violet tile.
engine::Sprite BackButton() {
  engine::Sprite s = SpriteWriter::Blank(150, 150);
  s.shapes.push_back(WithInk(Rounded({75, 70}, 136, 130, 30, Hex("#3a2d6e")), Ink(), 8));
  s.shapes.push_back(Rounded({75, 78}, 124, 112, 26, Hex("#6a58b8")));
  s.shapes.push_back(WithInk(Poly(ArrowPoints({75, 78}, 76, 180), Hex("#ffffff")), Ink(), 5));
  return s;
}

// A best-score badge: a star on a dark pill.
engine::Sprite ScoreBadge() {
  engine::Sprite s = SpriteWriter::Blank(420, 90);
  s.shapes.push_back(WithInk(Rounded({210, 45}, 408, 78, 39, Hex("#1b1030")), Ink(), 5));
  s.shapes.push_back(WithInk(Poly(StarPoints({52, 45}, 32, 14, 5), Hex("#ffc928")), Ink(), 4));
  return s;
}

const PainterTable& Painters() {
  static const PainterTable kPainters{
      {"mix_background", &Background},
      {"mix_title", &Title},
      {"mix_card", &Card},
      {"mix_lock", &Padlock},
      {"mix_left", [] { return ArrowButton(180); }},
      {"mix_right", [] { return ArrowButton(0); }},
      {"mix_play", &PlayButton},
      {"mix_back", &BackButton},
      {"mix_score", &ScoreBadge},
  };
  return kPainters;
}

// The cast's heads in a row of `size`-pixel slots centred on `centre`, each on a coloured disc.
void Heads(engine::Sprite& s, const std::vector<engine::Sprite>& cast, Vec2 centre, float size,
           float gap, float hue) {
  const float n = static_cast<float>(cast.size());
  for (std::size_t i = 0; i < cast.size(); ++i) {
    const float x = centre.x + (static_cast<float>(i) - (n - 1) / 2) * (size + gap);
    s.shapes.push_back(WithInk(Ellipse({x, centre.y}, size * 1.04f, size * 1.04f,
                                       Hsv(hue + 50.0f * static_cast<float>(i), 0.55f, 0.95f)),
                               Ink(), 6));
    const engine::Sprite& head = cast[i];
    const float scale = size / std::max(head.nativeSize.x, head.nativeSize.y);
    const Vec2 offset{x - head.nativeSize.x * scale / 2, centre.y - head.nativeSize.y * scale / 2};
    for (const auto& shape : head.shapes) s.shapes.push_back(Placed(shape, offset, scale));
  }
}

}  // namespace

const std::vector<std::string>& MixPainter::Names() {
  static const std::vector<std::string> kNames = StemsOf(Painters());
  return kNames;
}

std::optional<engine::Sprite> MixPainter::Sprite(const std::string& stem) {
  return Paint(Painters(), stem);
}

engine::Sprite MixPainter::Banner(const std::string& songId,
                                  const std::vector<engine::Sprite>& cast) {
  NameRandom r(songId);
  const float hue = r.Range(0, 360);
  const Color base = Hsv(hue, 0.7f, 0.85f);
  engine::Sprite s = SpriteWriter::Blank(600, 180);
  s.shapes.push_back(WithInk(Rounded({300, 90}, 584, 164, 30, base), Ink(), 8));
  for (int i = 0; i < 6; ++i) {
    const float x = 30.0f + 100.0f * static_cast<float>(i);
    s.shapes.push_back(Poly({{x, 14}, {x + 36, 14}, {x + 86, 166}, {x + 50, 166}},
                            WithAlpha(Lighter(base, 0.35f), 0.6f)));
  }
  // Everyone who takes a turn against the player, in the order they sing.
  Heads(s, cast, {300, 90}, 124, 60, hue + 180);
  return s;
}

engine::Sprite MixPainter::Board(const std::string& songId,
                                 const std::vector<engine::Sprite>& cast) {
  NameRandom r(songId + "#board");
  const float hue = r.Range(0, 360);
  engine::Sprite s = SpriteWriter::Blank(420, 520);
  s.shapes.push_back(WithInk(Rounded({210, 260}, 404, 504, 36, Hsv(hue, 0.55f, 0.35f)), Ink(), 8));
  s.shapes.push_back(Rounded({210, 270}, 370, 460, 28, Hsv(hue + 20, 0.5f, 0.55f)));
  // A spotlight per singer, the first one in front.
  for (int i = 0; i < 3; ++i) {
    const float x = 90.0f + 120.0f * static_cast<float>(i);
    s.shapes.push_back(Poly({{x, 500}, {x - 60, 60}, {x + 60, 60}}, Hex("#ffffff1c")));
  }
  if (cast.empty()) return s;
  std::vector<engine::Sprite> back(cast.begin() + 1, cast.end());
  Heads(s, back, {210, 360}, 130, 40, hue + 120);
  Heads(s, {cast.front()}, {210, 170}, 210, 0, hue + 200);
  return s;
}

}  // namespace artgen
