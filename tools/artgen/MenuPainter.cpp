/*
 * Builds the menu pictures as lists of flat shapes, one sprite per stem. MenuPainter::Sprite picks
 * a drawing function by stem; the function starts from a blank canvas of a set size and appends
 * shapes back to front, so a later push covers an earlier one and the order matters. Coordinates
 * are canvas pixels with y growing upwards. The colour maps and the title list feed both Names and
 * Sprite, so an entry added there reaches both, while the other stems are written out in each and
 * must be kept in step by hand.
 */
#include "MenuPainter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "BlockLetters.h"
#include "MenuIcons.h"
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

// Appends at the end, so the figure lands on top of what the sprite already holds.
void Add(engine::Sprite& s, const Figure& f) {
  s.shapes.insert(s.shapes.end(), f.begin(), f.end());
}

// The mode colours, shared by the tiles and the screens they open.
const std::map<std::string, std::string, std::less<>> kModeColour{
    {"story", "#ff8a2b"}, {"free", "#2fd67b"}, {"mix", "#ff4f8b"}, {"pvp", "#2f8cff"}};
// The key is at once the stem's suffix after "side_", the colour lookup and the icon name given to
// MenuIcons, so a new key also needs an icon there or its button stays blank.
const std::map<std::string, std::string, std::less<>> kSideColour{{"spin", "#7a4dff"},
                                                                  {"gift", "#ff4f8b"},
                                                                  {"shop", "#22c4a4"},
                                                                  {"settings", "#6b5fa8"},
                                                                  {"rate", "#ff8a2b"}};
// "play" has a title pair but no entry among the mode colours, so it gets no tile.
const std::vector<std::string> kTitles{"story", "free", "mix", "pvp", "play"};

// A chunky button face: a darker lip under it, the face with the ink outline, a light band.
void ButtonFace(engine::Sprite& s, Vec2 c, float w, float h, float radius, Color fill) {
  // The lip is 7% of the height but at least 6 px: a 122 px face gets about 8.5 px, and the floor
  // takes over below roughly 86 px.
  const float lip = std::max(6.0f, h * 0.07f);
  // Lip and face are both h - lip tall, shifted half a lip down and up, so together they span
  // exactly h around `c`. The visible face is therefore centred lip / 2 above `c`, which is why
  // callers place their marks a little higher than the middle.
  s.shapes.push_back(
      WithInk(Rounded(c + Vec2{0, -lip / 2}, w, h - lip, radius, Darker(fill, 0.3f)), Ink(), 6));
  s.shapes.push_back(WithInk(Rounded(c + Vec2{0, lip / 2}, w, h - lip, radius, fill), Ink(), 6));
  // The band's corner radius is half its height, giving it round ends. It shrinks with `radius` to
  // stay clear of the face's corners: w 392 and radius 34 leave about 338 px.
  s.shapes.push_back(Rounded(c + Vec2{0, h * 0.24f}, w - 2 * radius * 0.8f, h * 0.16f, h * 0.08f,
                             Lighter(fill, 0.35f)));
}

// Music notes and sparkles scattered over a background, from a fixed pattern.
void Confetti(engine::Sprite& s, Color note, Color sparkle, float minY, float maxY) {
  // The position depends on `i` alone, so each run paints the same picture. Of the 26 marks, the 9
  // whose index divides by three are sparkles and the other 17 are notes.
  for (int i = 0; i < 26; ++i) {
    const float x = std::fmod(137.0f * static_cast<float>(i) + 61.0f, 1920.0f);
    // The wrap needs maxY greater than minY, as fmod by zero is not a number. With 170 and 1060
    // the span is 890, so i = 4 gives 1149 mod 890 = 259 and y = 429.
    const float y = minY + std::fmod(263.0f * static_cast<float>(i) + 97.0f, maxY - minY);
    // Sizes run from 34 up to, but not including, 64: i = 2 gives 34 + 34 mod 30 = 38.
    const float size = 34.0f + std::fmod(17.0f * static_cast<float>(i), 30.0f);
    if (i % 3 == 0) {
      s.shapes.push_back(Poly(StarPoints({x, y}, size * 0.5f, size * 0.2f, 4), sparkle));
    } else {
      s.shapes.push_back(Ellipse({x, y}, size * 0.62f, size * 0.46f, note));
      // The stem starts at the height of the head's centre and rises one `size`, set near the
      // head's right edge so the two shapes read as one note.
      s.shapes.push_back(Rect({x + size * 0.27f, y + size * 0.5f}, size * 0.1f, size * 1.0f, note));
    }
  }
}

// `points` cut to the box [0, size]: a backdrop's picture is rendered as large as its shapes
// reach, so rays or stripes running past the screen would be pixels kept and never seen.
std::vector<Vec2> InsideBox(std::vector<Vec2> points, Vec2 size) {
  // One edge of the box at a time: keep what lies on the inner side, add where sides cross it.
  for (int edge = 0; edge < 4; ++edge) {
    // Signed distance from the current edge, positive inside the box and zero on the edge, so one
    // loop body serves all four edges.
    const auto side = [&](Vec2 p) {
      switch (edge) {
        case 0:
          return p.x;
        case 1:
          return size.x - p.x;
        case 2:
          return p.y;
        default:
          return size.y - p.y;
      }
    };
    // A separate list is needed because each step still reads the next point of the uncut polygon.
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Vec2 a = points[i];
      // The modulo joins the last point to the first, so the closing side is cut too. An empty
      // list never gets here, so there is no division by zero.
      const Vec2 b = points[(i + 1) % points.size()];
      const float da = side(a);
      const float db = side(b);
      if (da >= 0) kept.push_back(a);
      // The two distances have different signs here, so da - db is never zero. For the left edge
      // with a.x = -100 and b.x = 300, the fraction is -100 / -400 = 0.25 and the new point lands
      // at x = 0.
      if ((da >= 0) != (db >= 0)) kept.push_back(a + (b - a) * (da / (da - db)));
    }
    // The next edge cuts what this one left, so after four rounds the points satisfy all four
    // limits.
    points = std::move(kept);
  }
  // The result is empty when the polygon lies wholly beyond one edge, so callers have to check the
  // count.
  return points;
}

// A polygon of a backdrop, the part of it inside the picture (nothing when none is).
void AddInside(engine::Sprite& s, std::vector<Vec2> points, Color fill) {
  // The box is the sprite's own nativeSize, so the sprite must already have its canvas size.
  points = InsideBox(std::move(points), s.nativeSize);
  if (points.size() >= 3) s.shapes.push_back(Poly(std::move(points), fill));
}

engine::Sprite HomeBackground() {
  engine::Sprite s = SpriteWriter::Blank(1920, 1080);
  // Light, so the mode flash tints it through red, green, yellow and blue.
  s.shapes.push_back(Rect({960, 540}, 1920, 1080, Hex("#ffe6f2")));
  const Vec2 c{960, 560};
  constexpr int kRays = 18;
  // Stepping by two fills every other 20 degree slice: 0 to 20, 40 to 60 and so on, nine rays with
  // equal gaps between them.
  for (int i = 0; i < kRays; i += 2) {
    const float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kRays;
    const float a1 = 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / kRays;
    // The far corners are about 1111 px from the centre, so rays of 2200 px always run past the
    // screen and the cut gives them their real ends.
    AddInside(s,
              {c, c + Vec2{std::cos(a0), std::sin(a0)} * 2200.0f,
               c + Vec2{std::cos(a1), std::sin(a1)} * 2200.0f},
              Hex("#ffd3e8"));
  }
  // Scattered before the bottom strip is pushed, so a mark that dips below the strip's top at y =
  // 150 is covered by it.
  Confetti(s, Hex("#ffbfdc"), Hex("#ffffff"), 170, 1060);
  // The banner's strip along the bottom.
  s.shapes.push_back(WithInk(Rect({960, 75}, 1940, 150, Hex("#e9a6c8")), Ink(), 6));
  return s;
}

engine::Sprite ListBackground() {
  engine::Sprite s = SpriteWriter::Blank(1920, 1080);
  s.shapes.push_back(Rect({960, 540}, 1920, 1080, Hex("#2b1660")));
  // Stripes are 150 px wide, 300 px apart, and lean 600 px to the right over the full height. The
  // range starts left of the screen for that lean: i = -4 begins at x = -600 yet reaches x = 0 to
  // 150 at the top. Those wholly outside, such as i = -6, are dropped by AddInside.
  for (int i = -6; i < 20; i += 2) {
    const float x = static_cast<float>(i) * 150.0f;
    AddInside(s, {{x, 0}, {x + 150, 0}, {x + 150 + 600, 1080}, {x + 600, 1080}}, Hex("#331b70"));
  }
  Confetti(s, Hex("#44288a"), Hex("#5a3ca8"), 0, 1080);
  return s;
}

// The bars over the top and bottom of the song list; the list scrolls under them.
engine::Sprite Bar(float height, bool top) {
  engine::Sprite s = SpriteWriter::Blank(1920, height);
  s.shapes.push_back(Rect({960, height / 2}, 1920, height, Hex("#1f0f4a")));
  // The pink stripe goes on the side facing the list: the bottom of the header, the top of the
  // footer.
  const float edge = top ? 8.0f : height - 8.0f;
  s.shapes.push_back(Rect({960, edge}, 1920, 16, Hex("#ff4f8b")));
  s.shapes.push_back(Rect({960, top ? 0.0f : height}, 1920, 6, Ink()));
  return s;
}

engine::Sprite Logo() {
  engine::Sprite s = SpriteWriter::Blank(920, 230);
  s.shapes.push_back(WithInk(Rounded({460, 105}, 880, 170, 60, Hex("#7a4dff")), Ink(), 8));
  // The same plate 20 px higher, leaving a violet lip showing below.
  s.shapes.push_back(WithInk(Rounded({460, 125}, 880, 170, 60, Hex("#ff4f8b")), Ink(), 8));
  s.shapes.push_back(Rounded({460, 180}, 760, 26, 13, Hex("#ff8fb6")));
  Add(s, BlockLetters::Word("SINGBACK", {460, 122}, 16, Hex("#ffd23f"), Ink(), 8, true));
  s.shapes.push_back(WithInk(Poly(StarPoints({40, 200}, 34, 14, 4), Hex("#ffffff")), Ink(), 4));
  s.shapes.push_back(WithInk(Poly(StarPoints({880, 40}, 28, 11, 4), Hex("#ffffff")), Ink(), 4));
  return s;
}

// A word for the titles: white letters with ink, or ink letters with a white rim.
engine::Sprite Title(const std::string& word, bool white) {
  constexpr float kCell = 14.0f;
  // A letter takes six cells including its gap, and the last gap is dropped; 44 adds a 22 px
  // margin on both sides. "story" gives 29 * 14 + 44 = 450 px.
  const float width = (static_cast<float>(word.size()) * 6 - 1) * kCell + 44;
  engine::Sprite s = SpriteWriter::Blank(width, 7 * kCell + 44);
  std::string upper;
  // The cast to unsigned char matters because toupper is undefined for negative char values.
  for (char c : word) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const Color fill = white ? Hex("#ffffff") : Ink();
  const Color rim = white ? Ink() : Hex("#ffffff");
  Add(s, BlockLetters::Word(upper, {width / 2, 3.5f * kCell + 22}, kCell, fill, rim, 7, true));
  return s;
}

// `mode` must be a key of kModeColour, since at() throws otherwise; Sprite checks that before
// calling.
engine::Sprite Tile(const std::string& mode) {
  engine::Sprite s = SpriteWriter::Blank(380, 560);
  const Color fill = Hex(kModeColour.at(mode));
  // The dark copy sits 16 px below the face and shows as the tile's lip.
  s.shapes.push_back(WithInk(Rounded({190, 270}, 364, 530, 48, Darker(fill, 0.35f)), Ink(), 8));
  s.shapes.push_back(WithInk(Rounded({190, 286}, 364, 530, 48, fill), Ink(), 8));
  s.shapes.push_back(WithInk(Rounded({190, 380}, 316, 290, 36, Lighter(fill, 0.4f)), Ink(), 6));
  s.shapes.push_back(Rounded({190, 500}, 250, 22, 11, Lighter(fill, 0.7f)));
  Add(s, MenuIcons::Icon(mode, {190, 378}, 220));
  // The plate the mode's title sits on.
  s.shapes.push_back(WithInk(Rounded({190, 122}, 330, 126, 30, Darker(fill, 0.2f)), Ink(), 6));
  return s;
}

// As with Tile, at() throws on an unknown `kind`, so the caller checks the key first.
engine::Sprite Side(const std::string& kind) {
  engine::Sprite s = SpriteWriter::Blank(170, 170);
  const Color fill = Hex(kSideColour.at(kind));
  s.shapes.push_back(WithInk(Ellipse({85, 78}, 156, 152, Darker(fill, 0.35f)), Ink(), 6));
  s.shapes.push_back(WithInk(Ellipse({85, 90}, 156, 152, fill), Ink(), 6));
  s.shapes.push_back(Ellipse({85, 140}, 90, 24, Lighter(fill, 0.35f)));
  Add(s, MenuIcons::Icon(kind, {85, 88}, 100));
  return s;
}

// `mark` is added as it stands, so the caller must place it in this picture's own coordinates and
// for this `size`.
engine::Sprite Round(Color fill, const Figure& mark, float size) {
  engine::Sprite s = SpriteWriter::Blank(size, size);
  ButtonFace(s, {size / 2, size / 2}, size - 8, size - 8, size * 0.3f, fill);
  Add(s, mark);
  return s;
}

engine::Sprite Step(bool right) {
  engine::Sprite s = SpriteWriter::Blank(170, 250);
  // Drawn pointing right; the left one is its mirror.
  auto chevron = [right](Vec2 c) {
    std::vector<Vec2> points{c + Vec2{-50, 100}, c + Vec2{10, 100},   c + Vec2{70, 0},
                             c + Vec2{10, -100}, c + Vec2{-50, -100}, c + Vec2{10, 0}};
    if (!right) {
      // Reflects about the chevron's own centre line: with c.x = 85 the tip moves from 155 to 15.
      for (Vec2& p : points) p.x = 2 * c.x - p.x;
    }
    return points;
  };
  // The darker copy lies 17 px lower and goes in first, so it shows as the arrow's thickness.
  s.shapes.push_back(WithInk(Poly(chevron({85, 115}), Hex("#c98f00")), Ink(), 8));
  s.shapes.push_back(WithInk(Poly(chevron({85, 132}), Hex("#ffd23f")), Ink(), 8));
  return s;
}

engine::Sprite Lock() {
  engine::Sprite s = SpriteWriter::Blank(220, 240);
  // The shackle: a thick arch standing on the body.
  std::vector<Vec2> arch{{180, 110}};
  // The arch is one closed outline: up the right leg, over the outer arc of radius 70, down the
  // left leg, then back along the inner arc.
  for (int i = 0; i <= 16; ++i) {
    const float a = std::numbers::pi_v<float> * static_cast<float>(i) / 16;
    arch.push_back(Vec2{110, 140} + Vec2{std::cos(a), std::sin(a)} * 70.0f);
  }
  arch.push_back({40, 110});
  arch.push_back({68, 110});
  // Runs backwards so the outline returns from left to right without crossing itself. Radius 42
  // against 70 makes the metal 28 px thick, matching the feet at 40 to 68 and 152 to 180.
  for (int i = 16; i >= 0; --i) {
    const float a = std::numbers::pi_v<float> * static_cast<float>(i) / 16;
    arch.push_back(Vec2{110, 140} + Vec2{std::cos(a), std::sin(a)} * 42.0f);
  }
  arch.push_back({152, 110});
  s.shapes.push_back(WithInk(Poly(std::move(arch), Hex("#c9c3dd")), Ink(), 7));
  // Pushed after the shackle to hide its feet: the body's top is at y = 135 and the legs reach
  // down to 110.
  s.shapes.push_back(WithInk(Rounded({110, 70}, 190, 130, 26, Hex("#ffc928")), Ink(), 8));
  s.shapes.push_back(Rounded({110, 116}, 150, 18, 9, Hex("#ffe27a")));
  s.shapes.push_back(Ellipse({110, 78}, 36, 36, Ink()));
  s.shapes.push_back(Poly({{98, 76}, {122, 76}, {116, 36}, {104, 36}}, Ink()));
  return s;
}

engine::Sprite NewTag() {
  engine::Sprite s = SpriteWriter::Blank(170, 90);
  s.shapes.push_back(
      WithInk(Poly({{12, 45}, {32, 84}, {158, 84}, {138, 45}, {158, 6}, {32, 6}}, Hex("#ff3b3b")),
              Ink(), 6));
  Add(s, BlockLetters::Word("NEW", {90, 45}, 8, Hex("#ffffff"), Ink(), 4, true));
  return s;
}

engine::Sprite ItemFrame() {
  engine::Sprite s = SpriteWriter::Blank(1500, 200);
  s.shapes.push_back(WithInk(Rounded({750, 96}, 1490, 186, 40, Hex("#241356")), Ink(), 6));
  s.shapes.push_back(WithInk(Rounded({750, 104}, 1490, 186, 40, Hex("#4d3d8f")), Ink(), 6));
  s.shapes.push_back(Rounded({750, 172}, 1380, 18, 9, Hex("#6a58b8")));
  // The portrait's well and the difficulty's groove.
  s.shapes.push_back(WithInk(Ellipse({100, 104}, 170, 170, Hex("#2b2150")), Ink(), 5));
  s.shapes.push_back(Rounded({880, 104}, 440, 132, 50, Hex("#3a2d6e")));
  return s;
}

engine::Sprite Card() {
  engine::Sprite s = SpriteWriter::Blank(820, 660);
  s.shapes.push_back(WithInk(Rounded({410, 322}, 800, 632, 48, Hex("#241356")), Ink(), 8));
  s.shapes.push_back(WithInk(Rounded({410, 334}, 800, 632, 48, Hex("#3a2d6e")), Ink(), 8));
  s.shapes.push_back(Rounded({410, 612}, 680, 22, 11, Hex("#5a48a8")));
  s.shapes.push_back(Rounded({410, 350}, 680, 140, 60, Hex("#2b2150")));
  return s;
}

engine::Sprite PortraitRing() {
  engine::Sprite s = SpriteWriter::Blank(540, 540);
  s.shapes.push_back(Poly(StarPoints({270, 270}, 268, 220, 16), Hex("#ffd23f")));
  // The disc's radius of 235 covers the star's inner points at 220, so just the tips, out to 268,
  // show around it.
  s.shapes.push_back(WithInk(Ellipse({270, 270}, 470, 470, Hex("#ff4f8b")), Ink(), 10));
  s.shapes.push_back(WithInk(Ellipse({270, 270}, 420, 420, Hex("#fff3d6")), Ink(), 6));
  return s;
}

engine::Sprite Plate(float w, float h, Color fill) {
  engine::Sprite s = SpriteWriter::Blank(w, h);
  // A corner radius of half the height makes the ends round; `w` should be no less than `h` for
  // that shape.
  s.shapes.push_back(WithInk(Rounded({w / 2, h / 2}, w - 8, h - 8, (h - 8) / 2, fill), Ink(), 6));
  return s;
}

// `icon` is "coin" for the coin drawn here, empty for a plain button, or a MenuIcons name. `iconX`
// is measured from the left edge and ignored when `icon` is empty.
engine::Sprite ActionButton(float w, float h, Color fill, const std::string& icon, float iconX) {
  engine::Sprite s = SpriteWriter::Blank(w, h);
  ButtonFace(s, {w / 2, h / 2}, w - 8, h - 8, 34, fill);
  if (icon == "coin") {
    // The 4 px lift follows the face, which sits half a lip above the middle: about 4.3 px on a
    // 130 px button.
    const Vec2 c{iconX, h / 2 + 4};
    s.shapes.push_back(WithInk(Ellipse(c, 64, 64, Hex("#ffc928")), Ink(), 5));
    s.shapes.push_back(Ellipse(c, 44, 44, Hex("#ffe27a")));
    s.shapes.push_back(Poly(StarPoints(c, 16, 7, 5), Hex("#e89a12")));
  } else if (!icon.empty()) {
    Add(s, MenuIcons::Icon(icon, {iconX, h / 2 + 4}, 70));
  }
  return s;
}

engine::Sprite Badge(const std::string& icon, float size) {
  engine::Sprite s = SpriteWriter::Blank(size, size);
  // Scaling to 92% leaves 4% free on each side, about 2.6 px at size 64.
  Add(s, MenuIcons::Icon(icon, {size / 2, size / 2}, size * 0.92f));
  return s;
}

}  // namespace

// Built on the first call and kept, so the returned reference stays valid. Each stem in the
// literal list needs its own branch in Sprite, or it would be listed and yet give nothing.
const std::vector<std::string>& MenuPainter::Names() {
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names{
        "home_bg",   "list_bg",    "list_header", "list_footer", "logo",    "back",    "arrow_l",
        "arrow_r",   "step_l",     "step_r",      "lock",        "new_tag", "item",    "card",
        "ring",      "name_plate", "diff_plate",  "btn_play",    "btn_buy", "btn_try", "btn_out",
        "btn_start", "trophy",     "coin_plate",  "notice"};
    for (const auto& [mode, colour] : kModeColour) names.push_back("tile_" + mode);
    for (const auto& [kind, colour] : kSideColour) names.push_back("side_" + kind);
    for (const auto& word : kTitles) {
      names.push_back("title_" + word + "_white");
      names.push_back("title_" + word + "_black");
    }
    return names;
  }();
  return kNames;
}

// Draws a new sprite on each call and keeps none. A stem that matches no branch gives nullopt.
std::optional<engine::Sprite> MenuPainter::Sprite(const std::string& stem) {
  const auto arrow = [](float degrees) {
    // y = 64 rather than 60 centres the arrow on the raised face: the 112 px button has a lip of
    // about 7.8 px, half of which is 3.9.
    Figure mark{WithInk(Poly(ArrowPoints({60, 64}, 66, degrees), Hex("#ffd23f")), Ink(), 6)};
    return Round(Hex("#7a4dff"), mark, 120);
  };
  if (stem == "home_bg") return HomeBackground();
  if (stem == "list_bg") return ListBackground();
  if (stem == "list_header") return Bar(200, true);
  if (stem == "list_footer") return Bar(150, false);
  if (stem == "logo") return Logo();
  if (stem == "back") {
    Figure mark{WithInk(Poly(ArrowPoints({70, 74}, 80, 180), Hex("#ffffff")), Ink(), 6)};
    return Round(Hex("#ff4f8b"), mark, 140);
  }
  if (stem == "arrow_l") return arrow(180);
  if (stem == "arrow_r") return arrow(0);
  if (stem == "step_l") return Step(false);
  if (stem == "step_r") return Step(true);
  if (stem == "lock") return Lock();
  if (stem == "new_tag") return NewTag();
  if (stem == "item") return ItemFrame();
  if (stem == "card") return Card();
  if (stem == "ring") return PortraitRing();
  if (stem == "name_plate") return Plate(520, 100, Hex("#ff4f8b"));
  if (stem == "diff_plate") return Plate(300, 110, Hex("#2b2150"));
  if (stem == "coin_plate") return Plate(340, 100, Hex("#2b2150"));
  if (stem == "btn_play") return ActionButton(400, 130, Hex("#2fd67b"), "play", 70);
  if (stem == "btn_buy") return ActionButton(200, 130, Hex("#ffd23f"), "coin", 48);
  if (stem == "btn_try") return ActionButton(200, 130, Hex("#2f8cff"), "video", 56);
  if (stem == "btn_out") return ActionButton(200, 130, Hex("#8a84a3"), "coin", 48);
  if (stem == "btn_start") return ActionButton(560, 160, Hex("#2fd67b"), "", 0);
  if (stem == "trophy") return Badge("trophy", 64);
  if (stem == "notice") {
    engine::Sprite s = SpriteWriter::Blank(60, 60);
    s.shapes.push_back(WithInk(Ellipse({30, 30}, 52, 52, Hex("#ff3b3b")), Ink(), 5));
    s.shapes.push_back(Rounded({30, 36}, 10, 22, 5, Hex("#ffffff")));
    s.shapes.push_back(Ellipse({30, 17}, 10, 10, Hex("#ffffff")));
    return s;
  }
  // rfind at position 0 tests for the prefix, whose five letters substr then skips. The key check
  // keeps at() in Tile from throwing, so "tile_" alone or with an unknown mode falls through to
  // nullopt.
  if (stem.rfind("tile_", 0) == 0 && kModeColour.contains(stem.substr(5)))
    return Tile(stem.substr(5));
  if (stem.rfind("side_", 0) == 0 && kSideColour.contains(stem.substr(5)))
    return Side(stem.substr(5));
  for (const auto& word : kTitles) {
    if (stem == "title_" + word + "_white") return Title(word, true);
    if (stem == "title_" + word + "_black") return Title(word, false);
  }
  return std::nullopt;
}

}  // namespace artgen
