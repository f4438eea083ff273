#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "assets/Sprite.h"
#include "core/Math.h"

namespace engine {

// Where an item's points live: world units (seen through the main camera) or canvas pixels
// (the virtual 1920 x 1080 canvas, origin bottom-left, y up).
enum class DrawSpace { World, Canvas };

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Nine-way placement of text in its rectangle.
enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A sprite (or a plain colour when `sprite` is empty) stretched over a rectangle.
struct QuadItem {
  // Where the picture's bottom-left, bottom-right, top-right and top-left land (a mirrored
  // picture has them in mirrored places).
  std::array<Vec2, 4> corners{};
  float rotation = 0.0f;  // degrees, already applied to the corners
  Color color;
  std::shared_ptr<const Sprite> sprite;
  // Part shown: horizontal fills from the left, vertical from the bottom, radial clockwise from
  // the top. 1 shows all of it.
  float fillAmount = 1.0f;
  FillMethod fillMethod = FillMethod::Horizontal;
  bool operator==(const QuadItem&) const = default;  // sprites by identity: they never change
};

struct TextItem {
  std::array<Vec2, 4> corners{};  // the box the text is laid out in, as for QuadItem
  float rotation = 0.0f;
  std::string text;  // UTF-8
  Color color;
  int fontSize = 32;  // canvas pixels
  TextAlignment alignment = TextAlignment::UpperLeft;
  Color outlineColor = Color::Black();
  float outlineWidth = 0.0f;  // canvas pixels; 0 draws no outline
  bool operator==(const TextItem&) const = default;
};

// Triangles, for drawables that are not rectangles (skeleton attachments, shapes).
struct MeshItem {
  std::vector<Vec2> positions;
  std::vector<Vec2> uvs;  // one per position when `imagePath` is set
  std::vector<std::uint16_t> indices;
  Color color;
  std::string imagePath;  // content-relative; empty: untextured
  // The positions are the figure's outline in order and `indices` fill exactly it, as with a
  // character's shapes: a renderer may fill the outline instead of the triangles.
  bool outlined = false;
  bool operator==(const MeshItem&) const = default;
};

struct DrawListItem {
  DrawSpace space = DrawSpace::Canvas;
  std::variant<QuadItem, TextItem, MeshItem> item;
  bool operator==(const DrawListItem&) const = default;
};

// What one frame draws, bottom first: every world item, then every canvas item. A renderer
// walks it in order; nothing in it points into the scene except shared sprites, so it may be kept
// after the scene changes.
class DrawList {
 public:
  void Clear() { items_.clear(); }
  const std::vector<DrawListItem>& Items() const { return items_; }
  std::size_t Size() const { return items_.size(); }

  void Add(QuadItem quad);
  void Add(TextItem text);
  void Add(MeshItem mesh);

  // The space stamped on items added from now on (set by the builder around each drawable).
  void SetSpace(DrawSpace space) { space_ = space; }
  DrawSpace Space() const { return space_; }
  // The same items in the same order: the same picture.
  bool operator==(const DrawList& other) const { return items_ == other.items_; }

 private:
  std::vector<DrawListItem> items_;
  DrawSpace space_ = DrawSpace::Canvas;
};

}  // namespace engine
