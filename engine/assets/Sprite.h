#pragma once

#include <string>
#include <vector>

#include "core/Math.h"

namespace engine {

// One filled figure of a vector sprite, in the sprite's own pixels (origin bottom-left, y up).
struct VectorShape {
  enum class Kind { Rectangle, RoundedRectangle, Circle, Polygon, Arrow };

  Kind kind = Kind::Rectangle;
  Color fill = Color::White();
  Color outline = Color::Clear();
  float outlineWidth = 0.0f;
  // Rectangle, RoundedRectangle, Arrow: the box the figure fills. Circle: the box of its ellipse.
  Vec2 min{};
  Vec2 max{};
  float cornerRadius = 0.0f;  // RoundedRectangle
  float rotation = 0.0f;      // Arrow: degrees from pointing right, counter-clockwise
  std::vector<Vec2> points;   // Polygon: outline in order, closed implicitly
};

// A picture an Image or sprite renderer shows: a content image file, or a list of vector shapes.
// Either way it has a native size in pixels (what SetNativeSize gives a widget). Sprites are
// immutable values shared by the asset cache and every widget that shows them.
struct Sprite {
  enum class Source { ImageFile, Vector };

  std::string name;  // the asset path it was loaded from
  Source source = Source::ImageFile;
  std::string imagePath;  // ImageFile: content-relative path of the image
  Vec2 nativeSize{};
  Vec2 pivot{0.5f, 0.5f};        // of world sprites, as a fraction of the native size
  float pixelsPerUnit = 100.0f;  // native pixels per world unit, for world sprites
  std::vector<VectorShape> shapes;
};

}  // namespace engine
