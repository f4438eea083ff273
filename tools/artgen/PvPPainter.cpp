/*
 * Draws the PvP pictures from code, each as a stack of shapes on a blank canvas with y pointing
 * up. Order within a picture matters, since later shapes cover earlier ones. A single table ties
 * each stem to its painter; both the list of names and the lookup read it, so a new picture needs
 * only a function and a table entry. Pictures that differ only in colour share one function.
 */
#include "PvPPainter.h"

#include <cmath>
#include <map>
#include <numbers>

#include "BlockLetters.h"
#include "Palette.h"
#include "Shapes.h"
#include "SpriteWriter.h"

namespace artgen {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Color Ink() {
  return Hex(kInk);
}

// Angles run counter-clockwise from the right, so 90 degrees gives the point straight above the
// centre.
Vec2 OnCircle(Vec2 c, float r, float degrees) {
  const float a = degrees * kPi / 180.0f;
  return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

// Player blue on the left, opponent red on the right, split by a slanted gold seam; soft rays
// from the middle and a darker floor band where the characters stand.
engine::Sprite Backdrop() {
  engine::Sprite s = SpriteWriter::Blank(1920, 1080);
  s.shapes.push_back(Rect({960, 540}, 1920, 1080, Hex("#2a3f9e")));
  // Only the red half needs a slanted edge, because the blue rectangle below it already fills the
  // whole canvas. The edge runs from x 860 at the bottom to 1060 at the top and crosses the middle
  // at 960.
  s.shapes.push_back(Poly({{1060, 1080}, {1920, 1080}, {1920, 0}, {860, 0}}, Hex("#a8304f")));
  const Vec2 c{960, 560};
  // Sixteen rays stand 22.5 degrees apart and are 8 degrees wide. Their length of 1400 reaches
  // past the farthest corner, about 1111 from the centre, so no ray ends inside the picture.
  for (int k = 0; k < 16; ++k) {
    const float a = 22.5f * static_cast<float>(k);
    s.shapes.push_back(Poly({c, OnCircle(c, 1400, a - 4), OnCircle(c, 1400, a + 4)},
                            WithAlpha(Hex("#ffffff"), 0.06f)));
  }
  s.shapes.push_back(Poly({{0, 0}, {1920, 0}, {1920, 210}, {0, 250}}, WithAlpha(Ink(), 0.35f)));
  // The seam is 60 units wide and centred on the red half's edge, at 860 below and 1060 above, so
  // it hides the join. It comes last to cover the rays and the floor band as well; move it
  // together with that edge.
  s.shapes.push_back(
      WithInk(Poly({{1030, 1080}, {1090, 1080}, {890, 0}, {830, 0}}, Hex("#ffd23f")), Ink(), 8));
  return s;
}

// The search radar: rings round a bright core, with a sweeping wedge.
engine::Sprite SearchRing() {
  engine::Sprite s = SpriteWriter::Blank(560, 560);
  const Vec2 c{280, 280};
  s.shapes.push_back(WithInk(Ellipse(c, 540, 540, WithAlpha(Hex("#2f8cff"), 0.25f)),
                             WithAlpha(Hex("#9fd2ff"), 0.9f), 8));
  s.shapes.push_back(WithInk(Ellipse(c, 380, 380, WithAlpha(Hex("#2f8cff"), 0.3f)),
                             WithAlpha(Hex("#9fd2ff"), 0.8f), 6));
  s.shapes.push_back(WithInk(Ellipse(c, 220, 220, WithAlpha(Hex("#2f8cff"), 0.4f)),
                             WithAlpha(Hex("#9fd2ff"), 0.7f), 5));
  // The wedge starts at the centre and follows eleven arc points from 40 to 90 degrees. Its radius
  // of 266 is the outer ring's 270 less half of that ring's 8-unit outline, so it stops where the
  // stroke begins.
  std::vector<Vec2> wedge{c};
  for (int i = 0; i <= 10; ++i)
    wedge.push_back(OnCircle(c, 266, 40.0f + 5.0f * static_cast<float>(i)));
  s.shapes.push_back(Poly(wedge, WithAlpha(Hex("#c8ecff"), 0.45f)));
  // The core is drawn after the wedge to cover its sharp tip.
  s.shapes.push_back(WithInk(Ellipse(c, 60, 60, Hex("#c8ecff")), Ink(), 5));
  return s;
}

// The burst behind the portraits when an opponent is found.
engine::Sprite FoundBurst() {
  engine::Sprite s = SpriteWriter::Blank(760, 760);
  const Vec2 c{380, 380};
  s.shapes.push_back(WithInk(Poly(StarPoints(c, 370, 250, 14), Hex("#ffd23f")), Ink(), 9));
  s.shapes.push_back(Poly(StarPoints(c, 300, 210, 14, 103), Hex("#ff8a2b")));
  // The disc's radius of 190 stays inside the orange star's inner radius of 210, which leaves an
  // orange rim all round.
  s.shapes.push_back(Ellipse(c, 380, 380, Hex("#fff3b0")));
  return s;
}

// "VS" in block letters over a lightning bolt.
engine::Sprite VersusBadge() {
  engine::Sprite s = SpriteWriter::Blank(380, 320);
  // The bolt goes in first so that the letters, centred on the canvas, stay readable over it.
  s.shapes.push_back(WithInk(
      Poly({{220, 310}, {90, 150}, {180, 150}, {140, 10}, {300, 190}, {205, 190}}, Hex("#ffd23f")),
      Ink(), 9));
  for (const Shape& shape : BlockLetters::Word("VS", {190, 160}, 26, Hex("#ff3d5a"), Ink(), 8)) {
    s.shapes.push_back(shape);
  }
  return s;
}

// A slot of the search wheel: a round frame the portrait sits in.
engine::Sprite PortraitFrame() {
  engine::Sprite s = SpriteWriter::Blank(240, 240);
  // An outline is centred on its shape's edge, so 228 units plus a 9-unit stroke take up 237 of
  // the 240 available. The same allowance has to be kept when the frame or its stroke grows.
  s.shapes.push_back(WithInk(Rounded({120, 120}, 228, 228, 40, Hex("#3a2d6e")), Ink(), 9));
  s.shapes.push_back(Rounded({120, 116}, 196, 196, 30, Hex("#5b3fd1")));
  s.shapes.push_back(Rounded({120, 206}, 150, 14, 7, Hex("#8f78ff")));
  return s;
}

// The highlighted middle slot, where the wheel "looks".
engine::Sprite PortraitFocus() {
  engine::Sprite s = SpriteWriter::Blank(280, 280);
  // Clear fills leave the slot beneath visible, so only the strokes show. The crisp ring comes
  // second and covers the inner edge of the wide translucent one, which then looks like a glow
  // around it.
  s.shapes.push_back(WithInk(Rounded({140, 140}, 266, 266, 50, Color::Clear()),
                             WithAlpha(Hex("#ffd23f"), 0.45f), 18));
  s.shapes.push_back(WithInk(Rounded({140, 140}, 252, 252, 44, Color::Clear()), Hex("#ffd23f"), 9));
  return s;
}

// The face spans y 26 to 134 over a darker body from 8 to 136, so the dark shade shows mostly
// below it and reads as a thick lower edge.
engine::Sprite NamePlate(Color face) {
  engine::Sprite s = SpriteWriter::Blank(660, 150);
  s.shapes.push_back(WithInk(Rounded({330, 72}, 640, 128, 40, Darker(face, 0.35f)), Ink(), 8));
  s.shapes.push_back(Rounded({330, 80}, 624, 108, 34, face));
  s.shapes.push_back(Rounded({330, 114}, 560, 20, 10, Lighter(face, 0.3f)));
  return s;
}

// The battle button: a wide red pill with two crossed swords at its left end.
engine::Sprite BattleButton() {
  engine::Sprite s = SpriteWriter::Blank(520, 170);
  const Color face = Hex("#ff3d5a");
  s.shapes.push_back(WithInk(Rounded({260, 80}, 504, 150, 62, Darker(face, 0.3f)), Ink(), 8));
  s.shapes.push_back(Rounded({260, 92}, 490, 130, 56, face));
  s.shapes.push_back(Rounded({260, 130}, 420, 26, 13, Lighter(face, 0.35f)));
  // The second pass negates the x offsets, which mirrors the sword about x 82: the blade corner at
  // (48, 54) becomes (116, 54). The mirrored sword lies over the first. The hilt is an upright
  // rectangle, so mirroring only moves it.
  for (const bool mirror : {false, true}) {
    const float m = mirror ? -1.0f : 1.0f;
    const Vec2 c{82, 88};
    s.shapes.push_back(
        WithInk(Poly({c + Vec2{-34 * m, -34}, c + Vec2{-26 * m, -42}, c + Vec2{34 * m, 26},
                      c + Vec2{30 * m, 40}, c + Vec2{16 * m, 36}},
                     Hex("#e8ecff")),
                Ink(), 4));
    s.shapes.push_back(WithInk(Rect(c + Vec2{-24 * m, -24}, 12, 30, Hex("#ffd23f")), Ink(), 3));
  }
  return s;
}

// A pencil, the name box's edit mark.
engine::Sprite EditPencil() {
  engine::Sprite s = SpriteWriter::Blank(130, 130);
  s.shapes.push_back(WithInk(Ellipse({65, 65}, 122, 122, Hex("#ffd23f")), Ink(), 7));
  s.shapes.push_back(
      WithInk(Poly({{34, 30}, {48, 34}, {96, 82}, {84, 94}, {36, 46}}, Hex("#ff8a2b")), Ink(), 4));
  // The eraser shares the edge from (96, 82) to (84, 94) with the body; both shapes must move
  // together or a gap opens between them.
  s.shapes.push_back(
      WithInk(Poly({{96, 82}, {104, 90}, {92, 102}, {84, 94}}, Hex("#ff8fb6")), Ink(), 4));
  s.shapes.push_back(Poly({{34, 30}, {42, 32}, {36, 38}}, Ink()));
  return s;
}

// A tile of the record: a card with a coloured cap for its caption.
engine::Sprite StatTile(Color cap) {
  engine::Sprite s = SpriteWriter::Blank(340, 260);
  s.shapes.push_back(WithInk(Rounded({170, 130}, 326, 246, 36, Hex("#4d3d8f")), Ink(), 8));
  // The cap covers y 170 to 242 and the dark field below ends at 157, leaving a 13-unit strip of
  // the card between them.
  s.shapes.push_back(Rounded({170, 206}, 306, 72, 26, cap));
  s.shapes.push_back(Rounded({170, 92}, 280, 130, 26, Hex("#2b2150")));
  return s;
}

// The stage disc a preview stands on.
engine::Sprite StageDisc(Color rim) {
  engine::Sprite s = SpriteWriter::Blank(460, 130);
  // The three ellipses shrink while their centres rise from 60 to 80, which makes the flat shapes
  // read as a disc with a thick front edge.
  s.shapes.push_back(WithInk(Ellipse({230, 60}, 440, 110, Darker(rim, 0.45f)), Ink(), 8));
  s.shapes.push_back(Ellipse({230, 72}, 400, 82, rim));
  s.shapes.push_back(Ellipse({230, 80}, 300, 50, Lighter(rim, 0.25f)));
  return s;
}

using Painter = engine::Sprite (*)();

// The table is built on the first call and then kept. Its values are plain function pointers, so a
// lambda here can fix a colour but cannot capture anything.
const std::map<std::string, Painter>& Painters() {
  static const std::map<std::string, Painter> kPainters{
      {"pvp_backdrop", &Backdrop},
      {"pvp_search_ring", &SearchRing},
      {"pvp_found_burst", &FoundBurst},
      {"pvp_versus", &VersusBadge},
      {"pvp_portrait_frame", &PortraitFrame},
      {"pvp_portrait_focus", &PortraitFocus},
      {"pvp_plate_player", [] { return NamePlate(Hex("#2f8cff")); }},
      {"pvp_plate_enemy", [] { return NamePlate(Hex("#ff4f8b")); }},
      {"pvp_button_battle", &BattleButton},
      {"pvp_edit", &EditPencil},
      {"pvp_tile_total", [] { return StatTile(Hex("#5b3fd1")); }},
      {"pvp_tile_win", [] { return StatTile(Hex("#2fd67b")); }},
      {"pvp_tile_lose", [] { return StatTile(Hex("#ff3d5a")); }},
      {"pvp_disc_player", [] { return StageDisc(Hex("#2f8cff")); }},
      {"pvp_disc_enemy", [] { return StageDisc(Hex("#ff4f8b")); }},
  };
  return kPainters;
}

}  // namespace

const std::vector<std::string>& PvPPainter::Names() {
  // The names are copied once from the table, so they come out in the map's alphabetical order
  // rather than the order written above, and the returned reference stays valid.
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names;
    for (const auto& [name, painter] : Painters()) names.push_back(name);
    return names;
  }();
  return kNames;
}

std::optional<engine::Sprite> PvPPainter::Sprite(const std::string& stem) {
  const auto it = Painters().find(stem);
  if (it == Painters().end()) return std::nullopt;
  // The picture is painted anew on each call; nothing is cached.
  return it->second();
}

}  // namespace artgen
