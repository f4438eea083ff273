/*
 * Draws the pieces of a head as separate shapes around a fixed face centre, choosing hair and
 * headwear by the style names in the look. Facing shifts the eyes and what is placed by them, the
 * mouth, the fringe and a cap's brim, while the skull itself stays put. Pieces that a look may
 * lack come back empty, and so does a hat whose name is not known. Whole joins the pieces into one
 * figure for a given expression, and its order decides what covers what.
 */
#include "HeadArt.h"

#include <cmath>
#include <numbers>

#include "Palette.h"

namespace artgen {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float kRadiusX = 40.0f;
constexpr float kRadiusY = 42.0f;

// Angles run counter-clockwise from +x, so 90 degrees is the top of the head and 180 the side at
// -x.
Vec2 OnArc(Vec2 centre, float rx, float ry, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180.0f;
  return {centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)};
}

std::vector<Vec2> Moved(std::vector<Vec2> points, Vec2 by) {
  for (Vec2& p : points) p = p + by;
  return points;
}

const Color kMouthDark{0.35f, 0.07f, 0.16f, 1.0f};

}  // namespace

HeadArt::HeadArt(const CharacterLook& look, int facing)
    : look_(look), facing_(static_cast<float>(facing)) {}

float HeadArt::EyeX(bool left) const {
  // Both eyes move 7 towards the side faced: facing 1 gives -8 and 22, facing -1 gives -22 and 8,
  // and facing 0 leaves them at -15 and 15.
  return (left ? -15.0f : 15.0f) + 7.0f * facing_;
}

Shape HeadArt::Head() const {
  return Ellipse(kFaceCentre, kRadiusX * 2, kRadiusY * 2, look_.skin);
}

std::vector<Vec2> HeadArt::HairCap() const {
  // Outer edge over the crown, from the left temple to the right, then the fringe back along a
  // smaller arc set higher, so the forehead stays clear and the outline never crosses itself.
  int tips = 0;
  float amp = 0.0f;
  float from = 195.0f;
  float to = -15.0f;
  // Bob and long hair reach further down the sides by widening the arc. A style without a case
  // here gets a smooth cap.
  if (look_.hairStyle == "spiky") tips = 7, amp = 18.0f;
  if (look_.hairStyle == "curly") tips = 11, amp = 7.0f;
  if (look_.hairStyle == "bob" || look_.hairStyle == "long") from = 215.0f, to = -35.0f;
  std::vector<Vec2> points;
  const int steps = tips > 0 ? tips * 2 : 14;
  for (int i = 0; i <= steps; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    // Each tip takes two steps, with the odd points pushed out and the even ones on the cap, so
    // both ends of the arc stay flat. Spiky hair has 14 steps of 15 degrees: its first tip is at
    // 180 degrees with a horizontal radius of 44 + 18 = 62.
    float bump = (tips > 0 && i % 2 == 1) ? amp : 0.0f;
    // With 14 steps of 15 degrees only the points at 105, 90 and 75 lie within 28 of the top.
    // Those three rise by 26 and the rest sink by 2, which gives a narrow crest.
    if (look_.hairStyle == "mohawk") bump = std::fabs(a - 90.0f) < 28.0f ? 26.0f : -2.0f;
    points.push_back(OnArc(kFaceCentre, kRadiusX + 4 + bump, kRadiusY + 4 + bump, a));
  }
  const Vec2 fringe{kFaceCentre.x + 4.0f * facing_, kFaceCentre.y + 16.0f};
  for (int i = 0; i <= 8; ++i) {
    // Runs from right to left, against the outer edge, so the two arcs close into one band. The
    // top of this arc is at 54 + 18 = 72, which leaves the face below it free of hair.
    const float a = -5.0f + 190.0f * static_cast<float>(i) / 8.0f;
    points.push_back(OnArc(fringe, kRadiusX - 8, kRadiusY - 24, a));
  }
  return points;
}

std::optional<Shape> HeadArt::HairFront() const {
  if (look_.hairStyle == "bald") return std::nullopt;
  return Poly(HairCap(), look_.hair);
}

std::optional<Shape> HeadArt::HairBack() const {
  // At 98 wide against the head's 80, the hair shows 9 units on either side of the face that is
  // drawn over it.
  if (look_.hairStyle == "long") return Rounded({0, 14}, 98, 84, 30, Darker(look_.hair, 0.15f));
  if (look_.hairStyle == "curly") return Ellipse({0, 46}, 110, 104, Darker(look_.hair, 0.1f));
  if (look_.hairStyle == "buns") return Ellipse({0, 90}, 40, 34, look_.hair);
  return std::nullopt;
}

Shape HeadArt::Eye(bool left, Expression e) const {
  const Vec2 at{EyeX(left), 44.0f};
  if (e == Expression::Happy) {
    // The points go left to right along the top of the arch and back beneath it, which gives a
    // thin curved eye in a single polygon.
    return Poly(Moved({{-7, -1}, {-4, 3}, {0, 5}, {4, 3}, {7, -1}, {4, 1}, {0, 2.5f}, {-4, 1}}, at),
                look_.eyes);
  }
  if (e == Expression::Hurt) {
    const float s = left ? 1.0f : -1.0f;  // both chevrons point at the nose
    return Poly(
        Moved({{-6 * s, 6}, {6 * s, 0}, {-6 * s, -6}, {-6 * s, -3}, {1 * s, 0}, {-6 * s, 3}}, at),
        look_.eyes);
  }
  return Ellipse(at, 11, 17, look_.eyes);
}

Shape HeadArt::Brow(bool left, Expression e) const {
  const float x = EyeX(left);
  // The sign makes x + outer the end away from the nose and x - outer the end near it, on either
  // side.
  const float outer = left ? -9.0f : 9.0f;
  float lift = 0.0f;  // inner end raised: worried; lowered: determined
  if (e == Expression::Hurt) lift = 5.0f;
  if (e == Expression::Singing) lift = -3.0f;
  const Vec2 a{x + outer, 58.0f};
  // The outer end stays at 58 while the inner one moves: 59 at rest, 64 when hurt and 56 when
  // singing.
  const Vec2 b{x - outer, 59.0f + lift};
  std::vector<Vec2> quad{a, b, b + Vec2{0, 4}, a + Vec2{0, 4}};
  // Mirroring the brow would reverse the direction of its points; this order keeps them
  // counter-clockwise on both sides.
  if (!left) quad = {a, a + Vec2{0, 4}, b + Vec2{0, 4}, b};
  return Poly(quad, Darker(look_.hair, 0.35f));
}

Shape HeadArt::Mouth(Expression e) const {
  // The shift equals the one in EyeX, so the mouth stays midway between the eyes: at facing 1 they
  // are at -8 and 22, and the mouth is at 7.
  const Vec2 at{7.0f * facing_, 20.0f};
  switch (e) {
    case Expression::Singing:
      return Ellipse(at, 16, 20, kMouthDark);
    case Expression::Hurt:
      return Poly(
          Moved({{-9, -3}, {-5, 1}, {0, 2}, {5, 1}, {9, -3}, {5, -1}, {0, -0.5f}, {-5, -1}}, at),
          kMouthDark);
    case Expression::Happy:
      return Poly(Moved({{-11, 4}, {11, 4}, {8, -4}, {0, -8}, {-8, -4}}, at), kMouthDark);
    case Expression::Normal:
      break;
  }
  return Poly(Moved({{-9, 3}, {9, 3}, {6, -2}, {0, -4}, {-6, -2}}, at), kMouthDark);
}

Shape HeadArt::Cheek(bool left) const {
  return Ellipse({EyeX(left) + (left ? -5.0f : 5.0f), 28.0f}, 14, 8, Hex("#ff6f91a0"));
}

std::optional<Shape> HeadArt::Glasses() const {
  if (!look_.glasses) return std::nullopt;
  const float l = EyeX(true);
  const float r = EyeX(false);
  const float mid = (l + r) / 2;
  // Both lenses and the bridge are one outline: straight across the top, then back under the right
  // lens, up to the bridge at 45 and down under the left lens.
  return Poly({{l - 13, 52},
               {r + 13, 52},
               {r + 11, 37},
               {r - 9, 36},
               {mid + 3, 45},
               {mid - 3, 45},
               {l + 9, 36},
               {l - 11, 37}},
              Hex("#15122ae6"));
}

std::optional<Shape> HeadArt::Hat() const {
  const std::string& hat = look_.hat;
  if (hat == "cap" || hat == "beanie") {
    std::vector<Vec2> dome;
    // Thirteen points trace the upper half of an ellipse from left to right; closing the polygon
    // draws the flat lower edge at y 50.
    for (int i = 0; i <= 12; ++i) dome.push_back(OnArc({0, 50}, 45, 40, 180.0f - 15.0f * i));
    return Poly(dome, look_.shirt);
  }
  if (hat == "crown") {
    return Poly({{-30, 66}, {30, 66}, {36, 100}, {17, 84}, {0, 106}, {-17, 84}, {-36, 100}},
                Hex("#ffc928"));
  }
  if (hat == "headphones") {
    std::vector<Vec2> band;
    for (int i = 0; i <= 12; ++i) band.push_back(OnArc(kFaceCentre, 50, 52, 180.0f - 15.0f * i));
    // The inner arc is walked backwards so that the outline turns round at the right end and
    // closes at the left without crossing itself. Its radii, 43 and 45, just clear the head's 40
    // and 42.
    for (int i = 12; i >= 0; --i) band.push_back(OnArc(kFaceCentre, 43, 45, 180.0f - 15.0f * i));
    return Poly(band, look_.mic);
  }
  // The fill is translucent, so the face shows through and neither Whole nor the rig puts ink
  // behind it.
  if (hat == "helmet") return Ellipse({0, 40}, 118, 118, Hex("#bfe8ff59"));
  if (hat == "bow") {
    return Poly(Moved({{-18, 11}, {0, 2}, {18, 11}, {18, -11}, {0, -2}, {-18, -11}}, {22, 80}),
                look_.trim);
  }
  if (hat == "tophat") return Rect({0, 100}, 52, 48, Darker(look_.shirt, 0.55f));
  return std::nullopt;
}

std::optional<Shape> HeadArt::HatTrim() const {
  const std::string& hat = look_.hat;
  const float ahead = facing_ == 0.0f ? 0.0f : facing_;
  // The brim is pushed towards the side faced: at facing 1 it spans -13 to 57, and at facing 0 it
  // is centred from -35 to 35.
  if (hat == "cap") return Rounded({22 * ahead, 54}, 70, 11, 5, look_.trim);
  if (hat == "beanie") return Rounded({0, 56}, 94, 16, 7, look_.trim);
  if (hat == "crown") return Ellipse({0, 76}, 11, 11, Hex("#e8384f"));
  if (hat == "headphones") return Rounded({-46, 38}, 17, 32, 7, Lighter(look_.mic, 0.3f));
  if (hat == "helmet") return Rounded({0, -10}, 74, 12, 6, Hex("#d9dde8"));
  if (hat == "bow") return Ellipse({22, 80}, 9, 9, Darker(look_.trim, 0.2f));
  if (hat == "tophat") return Rounded({0, 76}, 82, 9, 4, Darker(look_.shirt, 0.55f));
  return std::nullopt;
}

std::optional<Shape> HeadArt::HatExtra() const {
  if (look_.hat == "headphones") return Rounded({46, 38}, 17, 32, 7, Lighter(look_.mic, 0.3f));
  // The band lies just above the brim, which is centred on the hat's lower edge at 76.
  if (look_.hat == "tophat") return Rect({0, 84}, 52, 9, look_.trim);
  return std::nullopt;
}

// The order matches the one the head's slots have in CharacterRig::Parts; change both together or
// portraits and skeletons will layer differently. Eyes, brows, mouth and cheeks are added without
// ink.
Figure HeadArt::Whole(Expression e, float inkWidth) const {
  const Color ink = Hex(kInk);
  Figure f;
  auto solid = [&](const std::optional<Shape>& s) {
    if (s) f.push_back(s->fill.a < 1.0f ? *s : WithInk(*s, ink, inkWidth));
  };
  solid(HairBack());
  solid(Head());
  f.push_back(Cheek(true));
  f.push_back(Cheek(false));
  f.push_back(Eye(true, e));
  f.push_back(Eye(false, e));
  f.push_back(Brow(true, e));
  f.push_back(Brow(false, e));
  f.push_back(Mouth(e));
  solid(HairFront());
  if (auto g = Glasses()) f.push_back(*g);
  solid(Hat());
  solid(HatTrim());
  solid(HatExtra());
  return f;
}

}  // namespace artgen
