#pragma once

#include <utility>
#include <vector>

#include "assets/Sprite.h"

namespace artgen {

// The art is built from the sprite format's own figures (engine::VectorShape): the same figure
// becomes a shape of a sprite or an attachment of a skeleton, so a face drawn once serves the
// character, its portrait and its health-bar icon. Coordinates are y up.
using Shape = engine::VectorShape;
using Figure = std::vector<Shape>;

Shape Rect(engine::Vec2 centre, float width, float height, engine::Color fill);
Shape Rounded(engine::Vec2 centre, float width, float height, float radius, engine::Color fill);
Shape Ellipse(engine::Vec2 centre, float width, float height, engine::Color fill);
Shape Poly(std::vector<engine::Vec2> points, engine::Color fill);

// Points of a star (`points` tips) or, with inner == outer, of a regular polygon.
std::vector<engine::Vec2> StarPoints(engine::Vec2 centre, float outer, float inner, int points,
                                     float startDegrees = 90.0f);
// A chunky arrow filling a square of `size` centred on `centre`, pointing at `degrees`
// (0 right, 90 up, counter-clockwise).
std::vector<engine::Vec2> ArrowPoints(engine::Vec2 centre, float size, float degrees);

Shape WithInk(Shape s, engine::Color ink, float width);
// Scale about the origin, then move; `mirror` flips x first.
Shape Placed(const Shape& s, engine::Vec2 offset, float scale, bool mirror = false);
Figure Placed(const Figure& f, engine::Vec2 offset, float scale, bool mirror = false);

// Bounding box (min, max).
std::pair<engine::Vec2, engine::Vec2> Bounds(const Shape& s);
engine::Vec2 Centre(const Shape& s);
engine::Vec2 Size(const Shape& s);  // of the shape's bounding box

}  // namespace artgen
