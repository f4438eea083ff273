/*
 * Draws the pictures for coins, the daily calendar, the prize wheel and their panel and buttons.
 * Each painter fills a blank canvas from back to front, with y pointing up, and shared helpers
 * take a size or colour where pictures differ only in that. One table maps stems to painters. The
 * public functions go through it, so adding an entry both lists a picture and makes it paintable.
 */
#include "RewardPainter.h"

#include <algorithm>
#include <cmath>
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

constexpr float kPi = std::numbers::pi_v<float>;

Vec2 OnCircle(Vec2 c, float r, float degrees) {
  const float a = degrees * kPi / 180.0f;
  return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

// Everything scales with the diameter d except the outline, which never drops below 3 units: a
// coin of 100 gets 7, while one of 40 would get 2.8 and is raised to 3.
void Coin(engine::Sprite& s, Vec2 c, float d) {
  s.shapes.push_back(WithInk(Ellipse(c, d, d, Hex("#ffc928")), Ink(), std::max(3.0f, d * 0.07f)));
  s.shapes.push_back(Ellipse(c, d * 0.7f, d * 0.7f, Hex("#ffe27a")));
  s.shapes.push_back(Poly(StarPoints(c, d * 0.28f, d * 0.12f, 5), Hex("#e89a12")));
  s.shapes.push_back(Ellipse(c + Vec2{-d * 0.2f, d * 0.22f}, d * 0.16f, d * 0.1f, Hex("#fff6c8")));
}

// A coin seen edge-on, for stacks.
void CoinEdge(engine::Sprite& s, Vec2 c, float w) {
  s.shapes.push_back(WithInk(Rounded(c, w, w * 0.26f, w * 0.13f, Hex("#f0a818")), Ink(), 4));
  s.shapes.push_back(
      Rounded(c + Vec2{0, w * 0.04f}, w * 0.8f, w * 0.07f, w * 0.035f, Hex("#ffd75a")));
}

engine::Sprite CoinSmall() {
  engine::Sprite s = SpriteWriter::Blank(120, 120);
  Coin(s, {60, 60}, 100);
  return s;
}

engine::Sprite CoinMedium() {
  engine::Sprite s = SpriteWriter::Blank(150, 130);
  // Each edge is about 22 units high and the next sits 20 higher, so they overlap slightly and the
  // stack shows no gaps. The two full coins come afterwards and stand in front.
  for (int i = 0; i < 4; ++i) CoinEdge(s, {52, 20.0f + 20.0f * static_cast<float>(i)}, 84);
  Coin(s, {104, 58}, 76);
  Coin(s, {62, 96}, 60);
  return s;
}

engine::Sprite CoinLarge() {
  engine::Sprite s = SpriteWriter::Blank(180, 150);
  // An open chest brimming with coins.
  s.shapes.push_back(WithInk(Rounded({90, 44}, 160, 76, 14, Hex("#b8642a")), Ink(), 6));
  s.shapes.push_back(Rect({90, 56}, 156, 10, Hex("#8a4a1e")));
  // The coins follow the box so that they spill over its upper edge at y 82; this first one
  // reaches down to 66.
  Coin(s, {50, 94}, 56);
  Coin(s, {92, 104}, 62);
  Coin(s, {132, 92}, 54);
  Coin(s, {72, 120}, 44);
  Coin(s, {114, 126}, 40);
  s.shapes.push_back(WithInk(Rect({90, 44}, 34, 40, Hex("#ffd23f")), Ink(), 4));
  s.shapes.push_back(Ellipse({90, 46}, 10, 12, Ink()));
  s.shapes.push_back(Poly(StarPoints({26, 132}, 14, 5, 4), Hex("#ffffff")));
  s.shapes.push_back(Poly(StarPoints({160, 130}, 10, 4, 4), Hex("#ffffff")));
  return s;
}

// A calendar day: a card with a coloured header band where the day's number is written.
engine::Sprite Tile(Color body, Color band) {
  engine::Sprite s = SpriteWriter::Blank(300, 320);
  s.shapes.push_back(WithInk(Rounded({150, 160}, 288, 308, 34, body), Ink(), 8));
  s.shapes.push_back(Rounded({150, 272}, 272, 70, 26, band));
  // The strip covers y 237 to 247, the lowest part of the band, and ends it in a straight, darker
  // edge.
  s.shapes.push_back(Rect({150, 242}, 272, 10, Darker(band, 0.2f)));
  s.shapes.push_back(Rounded({150, 120}, 248, 200, 26, Lighter(body, 0.12f)));
  return s;
}

// Today's tile: a gold ring drawn over the card's edge, with sparkles.
engine::Sprite TodayGlow() {
  // The canvas is 30 units larger than the day tile each way, so it must be centred on the tile to
  // fit. The crisp ring then runs 8 units outside the card's edge, and the clear fills let the
  // tile show through.
  engine::Sprite s = SpriteWriter::Blank(330, 350);
  s.shapes.push_back(WithInk(Rounded({165, 175}, 316, 336, 44, Color::Clear()),
                             WithAlpha(Hex("#ffd23f"), 0.5f), 20));
  s.shapes.push_back(WithInk(Rounded({165, 175}, 304, 324, 38, Color::Clear()), Hex("#ffd23f"), 9));
  s.shapes.push_back(WithInk(Poly(StarPoints({26, 326}, 26, 9, 4), Hex("#ffffff")), Ink(), 3));
  s.shapes.push_back(WithInk(Poly(StarPoints({306, 26}, 20, 7, 4), Hex("#ffffff")), Ink(), 3));
  return s;
}

engine::Sprite ClaimedMark() {
  engine::Sprite s = SpriteWriter::Blank(130, 130);
  s.shapes.push_back(WithInk(Ellipse({65, 65}, 120, 120, Hex("#2fd67b")), Ink(), 7));
  // The tick is one outline of six points: its lowest corner is at (58, 40), with the short arm
  // rising to the left and the long one to the right.
  s.shapes.push_back(
      WithInk(Poly({{30, 70}, {44, 84}, {58, 68}, {94, 104}, {108, 90}, {58, 40}}, Hex("#ffffff")),
              Ink(), 5));
  return s;
}

engine::Sprite Padlock() {
  engine::Sprite s = SpriteWriter::Blank(100, 120);
  // The shackle is the same loop stroked twice, 12 units of ink and then 6 of grey, which leaves a
  // 3-unit ink border on both sides of the metal.
  s.shapes.push_back(WithInk(Rounded({50, 82}, 60, 70, 30, Color::Clear()), Ink(), 12));
  s.shapes.push_back(Rounded({50, 82}, 60, 70, 30, Color::Clear()));
  s.shapes.back().outline = Hex("#c9c3dd");
  s.shapes.back().outlineWidth = 6;
  // The body reaches up to y 75 and the loop starts at 47, so the body must come later to hide the
  // loop's lower part and leave only the arch.
  s.shapes.push_back(WithInk(Rounded({50, 40}, 88, 70, 14, Hex("#c9c3dd")), Ink(), 6));
  s.shapes.push_back(WithInk(Ellipse({50, 46}, 18, 18, Ink()), Ink(), 1));
  s.shapes.push_back(Rect({50, 30}, 8, 20, Ink()));
  return s;
}

// The wheel: eight wedges in alternating warm colours, a rim with light bulbs, spokes in ink.
engine::Sprite Wheel() {
  const float size = RewardPainter::kWheelSize;
  engine::Sprite s = SpriteWriter::Blank(size, size);
  const Vec2 c{size / 2, size / 2};
  // The 6-unit margin leaves room for the outer half of the 10-unit outline. The next line sets
  // aside a ring 44 units wide for the bulbs.
  const float rim = size / 2 - 6;
  const float inner = rim - 44;
  s.shapes.push_back(WithInk(Ellipse(c, rim * 2, rim * 2, Hex("#5b3fd1")), Ink(), 10));
  const Color colours[8] = {Hex("#ff4f8b"), Hex("#ffd23f"), Hex("#22c4a4"), Hex("#ff8a2b"),
                            Hex("#2f8cff"), Hex("#ffd23f"), Hex("#b05cff"), Hex("#7ee05a")};
  for (int k = 0; k < 8; ++k) {
    // Wedge 0 is centred at the top and the rest follow counter-clockwise, so wedge 1 is centred
    // at 135 degrees, to the upper left. Anything that matches prizes to wedges has to use this
    // order.
    const float mid = 90.0f + 45.0f * static_cast<float>(k);
    std::vector<Vec2> wedge{c};
    // Thirteen points 3.75 degrees apart stand in for the arc. Wedge 0 runs from 67.5 to 112.5
    // degrees, exactly where wedge 1 begins.
    for (int i = 0; i <= 12; ++i) {
      wedge.push_back(OnCircle(c, inner, mid - 22.5f + 45.0f * static_cast<float>(i) / 12.0f));
    }
    s.shapes.push_back(WithInk(Poly(wedge, colours[k]), Ink(), 6));
    // A lighter band near the rim gives each wedge some depth.
    std::vector<Vec2> band;
    for (int i = 0; i <= 12; ++i) {
      band.push_back(OnCircle(c, inner - 8, mid - 21.0f + 42.0f * static_cast<float>(i) / 12.0f));
    }
    // The inner arc is walked backwards so that the band closes as one simple shape; going
    // forwards would make its sides cross. The band is narrower than the wedge, 42 degrees outside
    // and 38 inside, which keeps the inked spokes clear.
    for (int i = 12; i >= 0; --i) {
      band.push_back(OnCircle(c, inner - 40, mid - 19.0f + 38.0f * static_cast<float>(i) / 12.0f));
    }
    s.shapes.push_back(Poly(band, Lighter(colours[k], 0.28f)));
  }
  for (int k = 0; k < 16; ++k) {
    // Bulbs sit midway between the wheel's rim and the wedges. Even ones line up with the middle
    // of a wedge and odd ones with a spoke: bulb 2 is at 135 degrees, the middle of wedge 1.
    const Vec2 p = OnCircle(c, (rim + inner) / 2, 90.0f + 22.5f * static_cast<float>(k));
    const bool lit = k % 2 == 0;
    s.shapes.push_back(
        WithInk(Ellipse(p, 24, 24, lit ? Hex("#fff3b0") : Hex("#ffc928")), Ink(), 3));
  }
  return s;
}

engine::Sprite Pointer() {
  engine::Sprite s = SpriteWriter::Blank(120, 150);
  // The long tip at (60, 6) is the lowest point, so the pointer aims down.
  s.shapes.push_back(
      WithInk(Poly({{60, 6}, {110, 96}, {96, 128}, {60, 144}, {24, 128}, {10, 96}}, Hex("#ff3d5a")),
              Ink(), 7));
  s.shapes.push_back(Ellipse({60, 104}, 40, 40, Hex("#ffe1e6")));
  s.shapes.push_back(WithInk(Ellipse({60, 104}, 20, 20, Hex("#ff3d5a")), Ink(), 3));
  return s;
}

engine::Sprite Hub() {
  engine::Sprite s = SpriteWriter::Blank(180, 180);
  s.shapes.push_back(WithInk(Ellipse({90, 90}, 168, 168, Hex("#ffd23f")), Ink(), 8));
  s.shapes.push_back(Ellipse({90, 90}, 124, 124, Hex("#ff8a2b")));
  // The star's outer radius of 52 stays within the orange disc's 62, so it never touches the gold
  // rim.
  s.shapes.push_back(Poly(StarPoints({90, 90}, 52, 24, 5), Hex("#fff3b0")));
  return s;
}

// The frame the two overlays sit in: a wide card with a ribbon for the title.
engine::Sprite RewardPanel() {
  engine::Sprite s = SpriteWriter::Blank(1760, 880);
  // The card ends at y 840 on a canvas 880 high; the space above is for the ribbon, which rises to
  // 870 before its outline.
  s.shapes.push_back(WithInk(Rounded({880, 430}, 1740, 820, 60, Hex("#2b2150")), Ink(), 10));
  s.shapes.push_back(Rounded({880, 420}, 1690, 760, 48, Hex("#3a2d6e")));
  s.shapes.push_back(Rounded({880, 770}, 1600, 26, 13, Hex("#4d3d8f")));
  // The title ribbon, with folded ends.
  s.shapes.push_back(
      WithInk(Poly({{520, 800}, {420, 830}, {470, 790}, {420, 750}, {540, 760}}, Hex("#c2306a")),
              Ink(), 6));
  // This end mirrors the first about x 880, so 520 becomes 1240 and 420 becomes 1340. A change to
  // one end needs the matching change here.
  s.shapes.push_back(WithInk(
      Poly({{1240, 800}, {1340, 830}, {1290, 790}, {1340, 750}, {1220, 760}}, Hex("#c2306a")),
      Ink(), 6));
  // The ribbon's front spans x 500 to 1260 and is drawn after both ends, hiding their inner
  // corners so that they seem to fold behind it.
  s.shapes.push_back(WithInk(Rounded({880, 810}, 760, 120, 30, Hex("#ff4f8b")), Ink(), 8));
  s.shapes.push_back(Rounded({880, 840}, 700, 26, 13, Hex("#ff8fb6")));
  return s;
}

// The face is centred 10 units higher than the darker body and is less tall, so the body shows
// below it as the button's thickness. The shades come from the one colour passed in.
engine::Sprite BigButton(Color face) {
  engine::Sprite s = SpriteWriter::Blank(420, 140);
  s.shapes.push_back(WithInk(Rounded({210, 66}, 404, 122, 50, Darker(face, 0.3f)), Ink(), 7));
  s.shapes.push_back(Rounded({210, 76}, 392, 106, 46, face));
  s.shapes.push_back(Rounded({210, 106}, 340, 24, 12, Lighter(face, 0.35f)));
  return s;
}

// A video button: the face with a play badge at its left end.
engine::Sprite VideoButton() {
  // Starting from a finished button keeps its size and shading equal to the others; the badge is
  // simply added on top, at x 24 to 100.
  engine::Sprite s = BigButton(Hex("#2f8cff"));
  s.shapes.push_back(WithInk(Rounded({62, 74}, 76, 60, 14, Hex("#ff3d5a")), Ink(), 5));
  s.shapes.push_back(Poly({{52, 90}, {52, 58}, {78, 74}}, Hex("#ffffff")));
  return s;
}

engine::Sprite CloseButton() {
  engine::Sprite s = SpriteWriter::Blank(140, 140);
  s.shapes.push_back(WithInk(Ellipse({70, 70}, 128, 128, Hex("#ff3d5a")), Ink(), 8));
  s.shapes.push_back(Ellipse({70, 80}, 96, 70, Hex("#ff6f85")));
  // Here r is the half-width of the cross and w the cut at each bar's ends. The first bar has
  // corners (40, 51), (51, 40), (100, 89) and (89, 100); the second is its mirror image about x 70
  // and lies over it.
  const float r = 30, w = 11;
  s.shapes.push_back(WithInk(
      Poly({{70 - r, 70 - r + w}, {70 - r + w, 70 - r}, {70 + r, 70 + r - w}, {70 + r - w, 70 + r}},
           Hex("#ffffff")),
      Ink(), 4));
  s.shapes.push_back(WithInk(
      Poly({{70 + r - w, 70 - r}, {70 + r, 70 - r + w}, {70 - r + w, 70 + r}, {70 - r, 70 + r - w}},
           Hex("#ffffff")),
      Ink(), 4));
  return s;
}

// The tag on the free-spin button; the word is a label over it.
engine::Sprite FreeTag() {
  engine::Sprite s = SpriteWriter::Blank(170, 80);
  s.shapes.push_back(WithInk(Rounded({85, 40}, 160, 68, 22, Hex("#ffd23f")), Ink(), 6));
  // The pale strip is a highlight near the top edge; it lies above the tag's middle at y 40.
  s.shapes.push_back(Rounded({85, 56}, 130, 14, 7, Hex("#fff3b0")));
  return s;
}

// The table is created on the first call and shared by both public functions. The lambdas supply
// the colours for pictures that use a common painter.
const PainterTable& Painters() {
  static const PainterTable kPainters{
      {"prize_coin_small", &CoinSmall},
      {"prize_coin_medium", &CoinMedium},
      {"prize_coin_large", &CoinLarge},
      {"daily_tile", [] { return Tile(Hex("#4d3d8f"), Hex("#5b3fd1")); }},
      {"daily_tile_today", [] { return Tile(Hex("#ff8a2b"), Hex("#ff4f8b")); }},
      {"daily_tile_claimed", [] { return Tile(Hex("#2d6b63"), Hex("#22a58b")); }},
      {"daily_today_glow", &TodayGlow},
      {"daily_claimed", &ClaimedMark},
      {"daily_lock", &Padlock},
      {"spin_wheel", &Wheel},
      {"spin_pointer", &Pointer},
      {"spin_hub", &Hub},
      {"reward_panel", &RewardPanel},
      {"button_claim", [] { return BigButton(Hex("#2fd67b")); }},
      {"button_spin", [] { return BigButton(Hex("#ff4f8b")); }},
      {"button_video", &VideoButton},
      {"button_close", &CloseButton},
      {"tag_free", &FreeTag},
  };
  return kPainters;
}

}  // namespace

const std::vector<std::string>& RewardPainter::Names() {
  // The list is made once and returned by reference, sorted by stem as the map keeps it.
  static const std::vector<std::string> kNames = StemsOf(Painters());
  return kNames;
}

std::optional<engine::Sprite> RewardPainter::Sprite(const std::string& stem) {
  // An unknown stem gives an empty result, and a known one is painted afresh on each call.
  return Paint(Painters(), stem);
}

}  // namespace artgen
