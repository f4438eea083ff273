#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Math.h"

namespace engine {

enum class AttachmentType { Rectangle, Ellipse, Polygon, Sprite };

// What a slot draws. Whatever the shape, `vertices` are already in the bone's space (offset and
// rotation applied when the asset was read) and `triangles` index them, so a pose only has to
// map points. Sprites also carry a texture coordinate per vertex (v = 0 at the top edge).
struct Attachment {
  std::string name;
  AttachmentType type = AttachmentType::Rectangle;
  Color color;
  std::string spritePath;
  std::vector<Vec2> vertices;
  std::vector<Vec2> uvs;
  std::vector<std::uint16_t> triangles;
};

}  // namespace engine
