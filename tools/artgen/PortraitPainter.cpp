/*
 * Builds face pictures by stacking shapes on a blank canvas, where later shapes cover earlier
 * ones. Both pictures take the same head from HeadArt, scale and place it, and add a sweat drop
 * last when hurt. The y axis points up, so the shirt sits at low y values.
 */
#include "PortraitPainter.h"

#include "HeadArt.h"
#include "Palette.h"
#include "Shapes.h"
#include "SpriteWriter.h"

namespace artgen {

using engine::Vec2;

namespace {

// The drop is a four-point kite with its long tip upwards; its outline scales with size, so both
// pictures keep the same proportions.
void AddSweat(engine::Sprite& s, Vec2 at, float size) {
  s.shapes.push_back(WithInk(Poly({{at.x, at.y + size},
                                   {at.x + size * 0.45f, at.y},
                                   {at.x, at.y - size * 0.4f},
                                   {at.x - size * 0.45f, at.y}},
                                  Hex("#8fe3ff")),
                             Hex(kInk), size * 0.12f));
}

}  // namespace

engine::Sprite PortraitPainter::Portrait(const CharacterLook& look, int facing, bool hurt) {
  engine::Sprite s = SpriteWriter::Blank(300, 300);
  const auto ink = Hex(kInk);
  const auto backdrop = hurt ? Hex("#ff6a6a") : Lighter(look.shirt, 0.55f);
  s.shapes.push_back(WithInk(Ellipse({150, 150}, 280, 280, backdrop), ink, 8));
  // The shirt spans y -40 to 80, so its lower third falls below the canvas and the shoulders look
  // cut off by the picture's edge.
  s.shapes.push_back(WithInk(Rounded({150, 20}, 200, 120, 50, look.shirt), ink, 7));
  s.shapes.push_back(Rect({150, 40}, 200, 16, look.trim));
  const Figure head = HeadArt(look, facing).Whole(hurt ? Expression::Hurt : Expression::Normal, 3);
  for (const Shape& shape : Placed(head, {150, 70}, 2.0f)) s.shapes.push_back(shape);
  if (hurt) AddSweat(s, {235, 230}, 26);
  return s;
}

engine::Sprite PortraitPainter::Icon(const CharacterLook& look, int facing, bool hurt) {
  engine::Sprite s = SpriteWriter::Blank(150, 150);
  const Figure head = HeadArt(look, facing).Whole(hurt ? Expression::Hurt : Expression::Normal, 4);
  for (const Shape& shape : Placed(head, {75, 10}, 1.25f)) s.shapes.push_back(shape);
  if (hurt) AddSweat(s, {126, 112}, 18);
  return s;
}

}  // namespace artgen
