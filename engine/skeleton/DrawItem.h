#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/Math.h"
#include "skeleton/Attachment.h"

namespace engine {

// One attachment to draw, in draw order, independent of any renderer. Positions are world
// points stored in the owning SkeletonDrawList; `uvs` and `triangles` view the skeleton data and
// stay valid as long as that data lives.
struct DrawItem {
  int slot = 0;
  int part = 0;  // separately sorted part; always 0 unless the render separator is on
  AttachmentType type = AttachmentType::Rectangle;
  std::string_view spritePath;  // sprites only
  Color color;                  // slot colour times attachment colour
  std::size_t firstVertex = 0;
  std::size_t vertexCount = 0;
  std::span<const Vec2> uvs;                 // sprites only, one per vertex
  std::span<const std::uint16_t> triangles;  // indices into this item's vertices
};

// What one skeleton draws this frame. Kept by the caller and refilled every frame, so that a
// steady pose allocates nothing.
struct SkeletonDrawList {
  std::vector<DrawItem> items;
  std::vector<Vec2> positions;

  void Clear() {
    items.clear();
    positions.clear();
  }
  std::span<const Vec2> Positions(const DrawItem& item) const {
    return std::span<const Vec2>(positions).subspan(item.firstVertex, item.vertexCount);
  }
};

}  // namespace engine
