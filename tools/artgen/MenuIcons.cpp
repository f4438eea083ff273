/*
 * Draws the menu's icons as lists of shapes, picked by name. Each icon is designed in a unit
 * square around the origin with y up, and its coordinates are multiplied by the requested size and
 * moved to the requested centre. Shapes are listed back to front, so many of the joins rely on a
 * later shape covering the edge of an earlier one. Nothing is cached or shared between calls.
 */
#include "MenuIcons.h"

#include <cmath>
#include <numbers>

#include "BlockLetters.h"
#include "Palette.h"

namespace artgen {

using engine::Color;
using engine::Vec2;

namespace {

Color Ink() {
  return Hex(kInk);
}

// Points of a unit square design (-0.5..0.5) placed at `c`, `s` wide.
std::vector<Vec2> At(std::initializer_list<Vec2> unit, Vec2 c, float s) {
  // A point (0.46, -0.3) with centre (100, 100) and size 200 lands at (192, 40).
  std::vector<Vec2> out;
  for (Vec2 p : unit) out.push_back(c + p * s);
  return out;
}

Shape Inked(Shape shape, float s, float share = 0.035f) {
  // The outline grows with the icon but is never thinner than 3: at the default share, size 200
  // gives 7, while any size below about 86 gives 3.
  return WithInk(std::move(shape), Ink(), std::max(3.0f, s * share));
}

Figure Book(Vec2 c, float s) {
  const Color page = Hex("#fff7e0");
  Figure f;
  f.push_back(Inked(
      Poly(At({{-0.46f, -0.3f}, {0.0f, -0.38f}, {0.0f, 0.3f}, {-0.46f, 0.36f}}, c, s), page), s));
  f.push_back(Inked(
      Poly(At({{0.0f, -0.38f}, {0.46f, -0.3f}, {0.46f, 0.36f}, {0.0f, 0.3f}}, c, s), page), s));
  for (int i = 0; i < 3; ++i) {
    // The three text lines sit at 0.11, -0.03 and -0.17 of the size, once on each page. The
    // half-height radius rounds their ends.
    const float y = 0.14f - 0.14f * static_cast<float>(i);
    for (float side : {-1.0f, 1.0f}) {
      const Vec2 mid = c + Vec2{side * 0.23f * s, (y - 0.03f) * s};
      f.push_back(Rounded(mid, 0.3f * s, 0.035f * s, 0.017f * s, Hex("#c9b8e8")));
    }
  }
  f.push_back(Inked(
      Poly(StarPoints(c + Vec2{0.0f, 0.42f * s}, 0.16f * s, 0.07f * s, 5), Hex("#ffd23f")), s));
  return f;
}

Figure Notes(Vec2 c, float s, Color fill) {
  Figure f;
  // Both stems and the slanted beam are one polygon, so no outline cuts across the places where
  // they meet.
  f.push_back(Inked(Poly(At({{-0.24f, -0.22f},
                             {-0.16f, -0.22f},
                             {-0.16f, 0.26f},
                             {0.3f, 0.38f},
                             {0.3f, -0.12f},
                             {0.38f, -0.12f},
                             {0.38f, 0.5f},
                             {-0.24f, 0.36f}},
                            c, s),
                         fill),
                    s));
  // The note heads come after the stems and overlap their lower ends, hiding where the stems stop.
  f.push_back(Inked(Ellipse(c + Vec2{-0.32f * s, -0.26f * s}, 0.3f * s, 0.22f * s, fill), s));
  f.push_back(Inked(Ellipse(c + Vec2{0.22f * s, -0.16f * s}, 0.3f * s, 0.22f * s, fill), s));
  return f;
}

Figure Face(Vec2 c, float d, Color skin) {
  Figure f;
  // The ink share is taken of the face's own diameter, not of the icon, so the smaller faces in a
  // crowd have thinner outlines until the lower limit of 3 applies.
  f.push_back(Inked(Ellipse(c, d, d, skin), d, 0.06f));
  f.push_back(Ellipse(c + Vec2{-0.18f * d, 0.06f * d}, 0.12f * d, 0.16f * d, Ink()));
  f.push_back(Ellipse(c + Vec2{0.18f * d, 0.06f * d}, 0.12f * d, 0.16f * d, Ink()));
  f.push_back(Poly(At({{-0.2f, -0.14f}, {0.2f, -0.14f}, {0.0f, -0.32f}}, c, d), Ink()));
  return f;
}

Figure Crowd(Vec2 c, float s) {
  Figure f;
  // The two rear faces go first; the larger one in front is set lower and drawn last, so it
  // overlaps both.
  for (const Shape& shape : Face(c + Vec2{-0.24f * s, 0.1f * s}, 0.44f * s, Hex("#5fd3ff")))
    f.push_back(shape);
  for (const Shape& shape : Face(c + Vec2{0.24f * s, 0.1f * s}, 0.44f * s, Hex("#ffd23f")))
    f.push_back(shape);
  for (const Shape& shape : Face(c + Vec2{0.0f, -0.16f * s}, 0.5f * s, Hex("#ffb3d1")))
    f.push_back(shape);
  return f;
}

Figure Versus(Vec2 c, float s) {
  Figure f;
  f.push_back(Inked(Poly(At({{0.1f, 0.5f},
                             {-0.3f, 0.02f},
                             {-0.02f, 0.02f},
                             {-0.14f, -0.5f},
                             {0.3f, 0.06f},
                             {0.02f, 0.06f}},
                            c, s),
                         Hex("#ffd23f")),
                    s));
  // The letters are added after the bolt so that it stays behind them.
  for (const Shape& shape :
       BlockLetters::Word("VS", c, s * 0.075f, Hex("#ffffff"), Ink(), s * 0.035f, true))
    f.push_back(shape);
  return f;
}

Figure Wheel(Vec2 c, float s) {
  Figure f;
  const float r = 0.42f * s;
  // The wedges reach only 0.9 of this disc's radius, which leaves a white rim 0.042 of the size
  // wide.
  f.push_back(Inked(Ellipse(c, 2 * r, 2 * r, Hex("#ffffff")), s, 0.05f));
  const Color wedges[] = {Hex("#ff4f8b"), Hex("#ffd23f"), Hex("#2f8cff"), Hex("#2fd67b")};
  constexpr int kWedges = 8;
  for (int i = 0; i < kWedges; ++i) {
    std::vector<Vec2> points{c};
    for (int k = 0; k <= 6; ++k) {
      // Each wedge covers 45 degrees with seven arc points 7.5 degrees apart. Its last point is
      // the first of the next wedge, so no gap opens between them.
      const float a = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + k / 6.0f) / kWedges;
      points.push_back(c + Vec2{std::cos(a), std::sin(a)} * (r * 0.9f));
    }
    // The wedge count is a multiple of the four colours, so the last wedge and the first also
    // differ. With nine wedges those two would both be pink.
    f.push_back(Poly(std::move(points), wedges[i % 4]));
  }
  f.push_back(Inked(Ellipse(c, 0.18f * s, 0.18f * s, Hex("#fff7e0")), s));
  // The pointer hangs from above the wheel, and its tip at 0.34 reaches inside the wedges, which
  // end at 0.378. Its top at 0.52 goes slightly beyond the half size.
  f.push_back(Inked(Poly(At({{-0.1f, 0.52f}, {0.1f, 0.52f}, {0.0f, 0.34f}}, c, s), Ink()), s));
  return f;
}

Figure Gift(Vec2 c, float s) {
  const Color box = Hex("#ffd23f");
  const Color ribbon = Hex("#ff3d6e");
  Figure f;
  // The bow loops go first because the lid, whose top is at 0.26, has to cover their lower parts,
  // which start at 0.22.
  f.push_back(Inked(Ellipse(c + Vec2{-0.13f * s, 0.32f * s}, 0.26f * s, 0.2f * s, ribbon), s));
  f.push_back(Inked(Ellipse(c + Vec2{0.13f * s, 0.32f * s}, 0.26f * s, 0.2f * s, ribbon), s));
  f.push_back(Inked(Rect(c + Vec2{0.0f, -0.14f * s}, 0.72f * s, 0.5f * s, box), s));
  f.push_back(Inked(Rect(c + Vec2{0.0f, 0.17f * s}, 0.84f * s, 0.18f * s, Lighter(box, 0.3f)), s));
  // The ribbon is last so that it crosses both lid and box. It runs from the bottom of the box at
  // -0.39 to 0.31, a little above the lid.
  f.push_back(Inked(Rect(c + Vec2{0.0f, -0.04f * s}, 0.16f * s, 0.7f * s, ribbon), s));
  return f;
}

Figure Shirt(Vec2 c, float s) {
  Figure f;
  // The outline starts at the left of the collar and goes clockwise over the neckline, right
  // sleeve, hem and left sleeve.
  f.push_back(Inked(Poly(At({{-0.18f, 0.4f},
                             {-0.07f, 0.34f},
                             {0.07f, 0.34f},
                             {0.18f, 0.4f},
                             {0.46f, 0.16f},
                             {0.32f, 0.0f},
                             {0.24f, 0.06f},
                             {0.24f, -0.42f},
                             {-0.24f, -0.42f},
                             {-0.24f, 0.06f},
                             {-0.32f, 0.0f},
                             {-0.46f, 0.16f}},
                            c, s),
                         Hex("#ffd23f")),
                    s));
  // The stripe is exactly as wide as the torso, from -0.24 to 0.24, so a change to the torso's
  // sides has to be made here too.
  f.push_back(Rect(c + Vec2{0.0f, -0.08f * s}, 0.48f * s, 0.1f * s, Hex("#ff3d6e")));
  return f;
}

Figure Gear(Vec2 c, float s, Color hole) {
  std::vector<Vec2> points;
  constexpr int kTeeth = 8;
  for (int i = 0; i < kTeeth * 4; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / (kTeeth * 4);
    // Points come in fours, two on the outer radius and two on the inner, so each tooth gets a
    // flat tip and each gap a flat floor. Eight teeth make 32 points, 11.25 degrees apart.
    const float r = (i % 4 < 2 ? 0.46f : 0.34f) * s;
    points.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
  }
  Figure f;
  f.push_back(Inked(Poly(std::move(points), Hex("#e8e4f7")), s));
  // The hole is a filled disc, not an opening, so it looks cut out only against a background of
  // the colour passed in.
  f.push_back(Inked(Ellipse(c, 0.3f * s, 0.3f * s, hole), s));
  return f;
}

Figure Star(Vec2 c, float s) {
  return {
      Inked(Poly(StarPoints(c, 0.48f * s, 0.21f * s, 5), Hex("#ffd23f")), s),
      Poly(StarPoints(c + Vec2{-0.04f * s, 0.05f * s}, 0.2f * s, 0.09f * s, 5), Hex("#fff3b0"))};
}

Figure Video(Vec2 c, float s) {
  return {Inked(Rounded(c + Vec2{-0.1f * s, 0.0f}, 0.6f * s, 0.5f * s, 0.1f * s, Hex("#ffffff")), s,
                0.05f),
          Inked(Poly(At({{0.2f, 0.0f}, {0.46f, 0.2f}, {0.46f, -0.2f}}, c, s), Hex("#ffffff")), s,
                0.05f),
          Poly(At({{-0.2f, 0.14f}, {-0.2f, -0.14f}, {0.04f, 0.0f}}, c, s), Hex("#2f8cff"))};
}

Figure PlayMark(Vec2 c, float s) {
  return {Inked(Poly(At({{-0.3f, 0.4f}, {-0.3f, -0.4f}, {0.42f, 0.0f}}, c, s), Hex("#ffffff")), s,
                0.06f)};
}

Figure Trophy(Vec2 c, float s) {
  const Color gold = Hex("#ffc928");
  return {
      Inked(Rect(c + Vec2{0.0f, -0.38f * s}, 0.5f * s, 0.14f * s, gold), s, 0.06f),
      Inked(Rect(c + Vec2{0.0f, -0.22f * s}, 0.14f * s, 0.2f * s, gold), s, 0.06f),
      Inked(Ellipse(c + Vec2{-0.3f * s, 0.2f * s}, 0.3f * s, 0.3f * s, gold), s, 0.06f),
      Inked(Ellipse(c + Vec2{0.3f * s, 0.2f * s}, 0.3f * s, 0.3f * s, gold), s, 0.06f),
      Inked(Poly(At({{-0.36f, 0.44f}, {0.36f, 0.44f}, {0.2f, -0.1f}, {-0.2f, -0.1f}}, c, s), gold),
            s, 0.06f)};
}

}  // namespace

// The size is the width of the unit design, not a strict bound, as the wheel's pointer shows.
// Names are compared exactly, and an unknown one gives an empty figure rather than an error, so a
// misspelt name simply draws nothing.
Figure MenuIcons::Icon(std::string_view name, Vec2 centre, float size) {
  if (name == "story") return Book(centre, size);
  if (name == "free") return Notes(centre, size, Hex("#ffd23f"));
  if (name == "mix") return Crowd(centre, size);
  if (name == "pvp") return Versus(centre, size);
  if (name == "spin") return Wheel(centre, size);
  if (name == "gift") return Gift(centre, size);
  if (name == "shop") return Shirt(centre, size);
  if (name == "settings") return Gear(centre, size, Hex("#6b5fa8"));
  if (name == "rate") return Star(centre, size);
  if (name == "video") return Video(centre, size);
  if (name == "play") return PlayMark(centre, size);
  if (name == "trophy") return Trophy(centre, size);
  return {};
}

}  // namespace artgen
