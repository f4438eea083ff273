/*
 * Creates empty vector sprites for painters to fill and turns finished ones into JSON. Shapes are
 * written in list order, which is their paint order, and each gets only the keys that its kind
 * uses. Every number passes through Round2, so coordinates and widths share one precision.
 */
#include "SpriteWriter.h"

#include <cmath>

#include "Palette.h"

namespace artgen {
namespace {

using nlohmann::ordered_json;

const char* KindName(engine::VectorShape::Kind kind) {
  switch (kind) {
    case engine::VectorShape::Kind::Rectangle:
      return "rectangle";
    case engine::VectorShape::Kind::RoundedRectangle:
      return "roundedRectangle";
    case engine::VectorShape::Kind::Circle:
      return "circle";
    case engine::VectorShape::Kind::Polygon:
      return "polygon";
    case engine::VectorShape::Kind::Arrow:
      return "arrow";
  }
  // Reached only by a value outside the enumerators above; it keeps the function from ending
  // without a result.
  return "rectangle";
}

ordered_json Pair(engine::Vec2 p) {
  return ordered_json::array({Round2(p.x), Round2(p.y)});
}

}  // namespace

double Round2(double v) {
  const double r = std::round(v * 100.0) / 100.0;
  // A small negative such as -0.004 rounds to -0.0, which compares equal to 0.0 and is replaced by
  // plain zero.
  return r == 0.0 ? 0.0 : r;  // no "-0" in the files
}

engine::Sprite SpriteWriter::Blank(float width, float height, engine::Vec2 pivot) {
  engine::Sprite s;
  // Marks the sprite as drawn from shapes. The shape list starts empty, and fields not set here
  // keep the defaults of engine::Sprite.
  s.source = engine::Sprite::Source::Vector;
  s.nativeSize = {width, height};
  s.pivot = pivot;
  return s;
}

ordered_json SpriteWriter::ToJson(const engine::Sprite& sprite) {
  ordered_json doc;
  doc["size"] = Pair(sprite.nativeSize);
  doc["pivot"] = Pair(sprite.pivot);
  doc["pixelsPerUnit"] = Round2(sprite.pixelsPerUnit);
  ordered_json shapes = ordered_json::array();
  for (const auto& s : sprite.shapes) {
    ordered_json j;
    j["kind"] = KindName(s.kind);
    // A polygon is described by its points alone; its min and max are not written, so they need
    // not be set.
    if (s.kind == engine::VectorShape::Kind::Polygon) {
      ordered_json points = ordered_json::array();
      for (auto p : s.points) points.push_back(Pair(p));
      j["points"] = std::move(points);
    } else {
      j["min"] = Pair(s.min);
      j["max"] = Pair(s.max);
    }
    if (s.kind == engine::VectorShape::Kind::RoundedRectangle) j["radius"] = Round2(s.cornerRadius);
    if (s.kind == engine::VectorShape::Kind::Arrow) j["rotation"] = Round2(s.rotation);
    j["fill"] = ToHex(s.fill);
    // An outline needs both a width and some opacity to be visible. Otherwise both keys are left
    // out, not written as zero.
    if (s.outlineWidth > 0 && s.outline.a > 0) {
      j["outline"] = ToHex(s.outline);
      j["outlineWidth"] = Round2(s.outlineWidth);
    }
    shapes.push_back(std::move(j));
  }
  doc["shapes"] = std::move(shapes);
  return doc;
}

}  // namespace artgen
