/*
 * Draws the skin shop's pictures on canvases of fixed size, layering flat shapes from back to
 * front with y pointing up. Most buttons and both tabs start from Card and the two word ribbons
 * from Ribbon, then add their own marks on top. A single table maps stems to painters; Pieces
 * lists its keys and Piece paints one on request, so the two cannot disagree about what exists.
 */
#include "ShopPainter.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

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

// A flat card with a bold rim and a lighter band across its top, the look of every button.
void Card(engine::Sprite& s, Vec2 c, float w, float h, float r, Color face, float ink = 7) {
  // Insetting by one ink width on each side keeps the outline within the canvas when w and h are
  // the full canvas size. A 340 by 130 card with ink 7 gets a face of 326 by 116.
  s.shapes.push_back(WithInk(Rounded(c, w - ink * 2, h - ink * 2, r, face), Ink(), ink));
  // The band scales with the height. On a 130 high card centred at y 65 it is 20.8 high and
  // centred at 102.2, so it ends at 112.6, a little under the face's top at 123. Its radius is
  // half its height, which gives round ends.
  s.shapes.push_back(Rounded(c + Vec2{0, h * 0.5f - ink - h * 0.16f}, w - ink * 2 - 28, h * 0.16f,
                             h * 0.08f, Lighter(face, 0.28f)));
}

engine::Sprite Backdrop() {
  engine::Sprite s = SpriteWriter::Blank(1920, 1080);
  s.shapes.push_back(Rect({960, 540}, 1920, 1080, Hex("#2b1660")));
  // Sun rays from behind the demo stage, where the eye should go first.
  const Vec2 sun{390, 520};
  // Each ray starts 20 degrees after the last and is 10 degrees wide, so rays and gaps are equal.
  // The farthest canvas corner is about 1630 units from the sun, so a reach of 2400 keeps the
  // outer edges of the rays out of the picture.
  for (int i = 0; i < 18; ++i) {
    const float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 18.0f;
    const float a1 = a0 + std::numbers::pi_v<float> / 18.0f;
    s.shapes.push_back(Poly({sun,
                             {sun.x + 2400 * std::cos(a0), sun.y + 2400 * std::sin(a0)},
                             {sun.x + 2400 * std::cos(a1), sun.y + 2400 * std::sin(a1)}},
                            Hex("#35207a")));
  }
  // The bottom strip stays calm under the banner.
  s.shapes.push_back(Rect({960, 70}, 1920, 140, Hex("#1f0f4a")));
  // Straddles the strip's upper edge: the strip ends at y 140 and this line covers 138 to 146,
  // which also cuts the rays off cleanly.
  s.shapes.push_back(Rect({960, 142}, 1920, 8, Ink()));
  // The top bar.
  s.shapes.push_back(Rect({960, 1010}, 1920, 140, Hex("#1f0f4a")));
  // The same edge for the top bar, which starts at y 940; the line covers 934 to 942.
  s.shapes.push_back(Rect({960, 938}, 1920, 8, Ink()));
  const std::vector<std::pair<Vec2, float>> sparkles{
      {{120, 820}, 16},  {{770, 880}, 12}, {{1850, 820}, 18}, {{1010, 200}, 14},
      {{1880, 230}, 12}, {{60, 300}, 12},  {{1450, 860}, 10}, {{820, 260}, 10}};
  for (const auto& [p, r] : sparkles) {
    // Four tips with an inner radius of about a third make a thin twinkle. The default start angle
    // of 90 degrees points the tips up, left, down and right.
    s.shapes.push_back(Poly(StarPoints(p, r, r * 0.35f, 4), Hex("#ffd23f")));
  }
  return s;
}

engine::Sprite DemoStage() {
  engine::Sprite s = SpriteWriter::Blank(700, 760);
  s.shapes.push_back(WithInk(Rounded({350, 380}, 684, 744, 44, Hex("#4b2fa6")), Ink(), 8));
  s.shapes.push_back(Rounded({350, 420}, 620, 640, 34, Hex("#5b3fd1")));
  // A spotlight cone down to the floor.
  s.shapes.push_back(Poly({{270, 700}, {430, 700}, {590, 150}, {110, 150}}, Hex("#6d52e0")));
  // Centred on the cone's base line at y 150 and wider than it, 520 against 480, so the disc hides
  // the straight lower edge and the beam seems to land on it.
  s.shapes.push_back(WithInk(Ellipse({350, 150}, 520, 120, Hex("#ffd23f")), Ink(), 7));
  s.shapes.push_back(Ellipse({350, 162}, 440, 76, Hex("#ffe27a")));
  // The front step spans y 30 to 90 and meets the lowest point of the disc at 90.
  s.shapes.push_back(Rounded({350, 60}, 620, 60, 24, Hex("#3a2480")));
  for (float x : {150.0f, 350.0f, 550.0f}) {
    s.shapes.push_back(WithInk(Ellipse({x, 700}, 40, 40, Hex("#ff4f8b")), Ink(), 5));
  }
  return s;
}

// Both states share one geometry and differ only in colour, so switching tabs does not shift or
// resize anything.
engine::Sprite Tab(bool on) {
  engine::Sprite s = SpriteWriter::Blank(340, 130);
  if (on) {
    Card(s, {170, 65}, 340, 130, 34, Hex("#ffd23f"));
  } else {
    Card(s, {170, 65}, 340, 130, 34, Hex("#6d52e0"));
  }
  return s;
}

engine::Sprite Tile() {
  engine::Sprite s = SpriteWriter::Blank(340, 300);
  s.shapes.push_back(WithInk(Rounded({170, 150}, 328, 288, 30, Hex("#ffffff")), Ink(), 7));
  s.shapes.push_back(Rounded({170, 195}, 300, 180, 22, Hex("#cfe8ff")));
  s.shapes.push_back(Ellipse({170, 118}, 190, 34, Hex("#a9cdf5")));
  s.shapes.push_back(Poly(StarPoints({40, 260}, 12, 4, 4), Hex("#ffffff")));
  s.shapes.push_back(Poly(StarPoints({300, 230}, 9, 3, 4), Hex("#ffffff")));
  return s;
}

// A frame to lay over a tile. Its canvas is 32 units larger than the tile's 340 by 300 in both
// directions, which leaves 16 on each side when the two are centred together. The fills are clear
// so that the tile shows through.
engine::Sprite TileSelect() {
  engine::Sprite s = SpriteWriter::Blank(372, 332);
  s.shapes.push_back(
      WithInk(Rounded({186, 166}, 356, 316, 40, Color::Clear()), Hex("#ffd23f"), 14));
  // This box lies 7 units outside the gold one on each side, half of the gold outline's 14, so the
  // ink follows the gold's outer rim.
  s.shapes.push_back(WithInk(Rounded({186, 166}, 370, 330, 46, Color::Clear()), Ink(), 4));
  for (Vec2 p : {Vec2{20, 310}, Vec2{352, 310}, Vec2{20, 22}, Vec2{352, 22}}) {
    s.shapes.push_back(WithInk(Poly(StarPoints(p, 20, 8, 4), Hex("#fff3b0")), Ink(), 3));
  }
  return s;
}

engine::Sprite CoinButton() {
  engine::Sprite s = SpriteWriter::Blank(176, 120);
  Card(s, {88, 60}, 176, 120, 30, Hex("#2fd67b"), 6);
  return s;
}

engine::Sprite VideoButton() {
  engine::Sprite s = SpriteWriter::Blank(144, 120);
  Card(s, {72, 60}, 144, 120, 30, Hex("#ff8a2b"), 6);
  // A film screen with a play mark on the left half; the count sits on the right.
  s.shapes.push_back(WithInk(Rounded({44, 56}, 50, 40, 8, Hex("#ffffff")), Ink(), 4));
  // The triangle's corners average x 43.3, so its weight sits close to the middle of the screen at
  // x 44 although its box does not.
  s.shapes.push_back(Poly({{37, 44}, {37, 68}, {56, 56}}, Hex("#e8384f")));
  return s;
}

engine::Sprite Lock() {
  engine::Sprite s = SpriteWriter::Blank(72, 84);
  // The shackle is one box outlined twice: ink 9 wide, then a 4 wide metal line along the same
  // path, which leaves ink on both sides. It must come before the body, which reaches up to y 54
  // and hides the shackle's lower part from 36.
  s.shapes.push_back(WithInk(Rounded({36, 58}, 40, 44, 20, Color::Clear()), Ink(), 9));
  s.shapes.push_back(WithInk(Rounded({36, 58}, 40, 44, 20, Color::Clear()), Hex("#b8a880"), 4));
  s.shapes.push_back(WithInk(Rounded({36, 30}, 60, 48, 10, Hex("#ffc928")), Ink(), 5));
  s.shapes.push_back(Ellipse({36, 34}, 12, 12, Ink()));
  s.shapes.push_back(Rect({36, 24}, 5, 14, Ink()));
  return s;
}

// The short ends are notched: the corners lie at x 6 and 314, while the middle points at y 50 are
// drawn in by 20 units to 26 and 294.
engine::Sprite Ribbon(Color face) {
  engine::Sprite s = SpriteWriter::Blank(320, 100);
  s.shapes.push_back(
      WithInk(Poly({{6, 92}, {314, 92}, {294, 50}, {314, 8}, {6, 8}, {26, 50}}, face), Ink(), 6));
  s.shapes.push_back(Rect({160, 80}, 250, 10, Lighter(face, 0.3f)));
  return s;
}

engine::Sprite Equipped() {
  // Starts from the finished ribbon, so the tick is pushed last and lies over its face and
  // highlight.
  engine::Sprite s = Ribbon(Hex("#2fd67b"));
  // A tick at the left end; the word sits right of it.
  s.shapes.push_back(WithInk(
      Poly({{40, 52}, {56, 66}, {64, 56}, {76, 36}, {92, 74}, {102, 66}, {78, 22}, {66, 22}},
           Hex("#ffffff")),
      Ink(), 4));
  return s;
}

engine::Sprite BackButton() {
  engine::Sprite s = SpriteWriter::Blank(140, 130);
  Card(s, {70, 65}, 140, 130, 36, Hex("#ff4f8b"));
  // Turning the right-pointing arrow by 180 degrees makes it point left.
  s.shapes.push_back(WithInk(Poly(ArrowPoints({70, 62}, 76, 180), Hex("#ffffff")), Ink(), 5));
  return s;
}

engine::Sprite InfoButton() {
  engine::Sprite s = SpriteWriter::Blank(130, 130);
  s.shapes.push_back(WithInk(Ellipse({65, 65}, 116, 116, Hex("#2f8cff")), Ink(), 7));
  s.shapes.push_back(Ellipse({65, 92}, 70, 22, Hex("#7fb8ff")));
  s.shapes.push_back(WithInk(Ellipse({65, 88}, 20, 20, Hex("#ffffff")), Ink(), 4));
  s.shapes.push_back(WithInk(Rounded({65, 50}, 20, 46, 8, Hex("#ffffff")), Ink(), 4));
  return s;
}

engine::Sprite Title() {
  engine::Sprite s = SpriteWriter::Blank(600, 130);
  // The two tails go first. They reach in to x 70 and 530, while the plate drawn next spans 60 to
  // 540, so 10 units of overlap hide their inner ends.
  s.shapes.push_back(
      WithInk(Poly({{0, 30}, {70, 30}, {70, 100}, {0, 100}, {26, 65}}, Hex("#c2185b")), Ink(), 6));
  s.shapes.push_back(WithInk(
      Poly({{600, 30}, {530, 30}, {530, 100}, {600, 100}, {574, 65}}, Hex("#c2185b")), Ink(), 6));
  s.shapes.push_back(WithInk(Rounded({300, 70}, 480, 112, 24, Hex("#ff4f8b")), Ink(), 7));
  s.shapes.push_back(Rounded({300, 106}, 420, 16, 8, Hex("#ff8fb6")));
  return s;
}

engine::Sprite InfoPanel() {
  engine::Sprite s = SpriteWriter::Blank(1100, 700);
  s.shapes.push_back(WithInk(Rounded({550, 350}, 1084, 684, 48, Hex("#2b2150")), Ink(), 8));
  s.shapes.push_back(Rounded({550, 330}, 1036, 596, 34, Hex("#3a2d6e")));
  // The heading strip spans y 610 to 670 and is pushed after the inner panel, whose top is at 628,
  // so it covers that panel's upper edge.
  s.shapes.push_back(Rounded({550, 640}, 1000, 60, 24, Hex("#4d3d8f")));
  return s;
}

engine::Sprite OkButton() {
  engine::Sprite s = SpriteWriter::Blank(380, 130);
  Card(s, {190, 65}, 380, 130, 44, Hex("#2fd67b"));
  return s;
}

// Built on the first call and kept for the whole run, so the reference handed out stays valid. The
// keys are bare stems, without folder or extension.
const PainterTable& Painters() {
  static const PainterTable kPainters{
      {"backdrop", Backdrop},
      {"demo_stage", DemoStage},
      {"tab", [] { return Tab(false); }},
      {"tab_on", [] { return Tab(true); }},
      {"tile", Tile},
      {"tile_select", TileSelect},
      {"coin_button", CoinButton},
      {"video_button", VideoButton},
      {"lock", Lock},
      {"equipped", Equipped},
      {"owned", [] { return Ribbon(Hex("#b9a6f2")); }},
      {"back", BackButton},
      {"info", InfoButton},
      {"title", Title},
      {"info_panel", InfoPanel},
      {"ok_button", OkButton},
  };
  return kPainters;
}

}  // namespace

const std::vector<std::string>& ShopPainter::Pieces() {
  static const std::vector<std::string> kPieces = StemsOf(Painters());
  return kPieces;
}

std::optional<engine::Sprite> ShopPainter::Piece(const std::string& stem) {
  return Paint(Painters(), stem);
}

}  // namespace artgen
