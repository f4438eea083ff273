/*
 * Renders art to PNG files for checking by eye. A sprite file is read and rasterized directly,
 * while a character is loaded, posed and flattened into coloured polygons that form a temporary
 * sprite. Both paths end in the rasterizer, and a failed load throws before anything is written.
 */
#include "Preview.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Rasterizer.h"
#include "SpriteWriter.h"
#include "assets/SpriteReader.h"
#include "core/Logger.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"

namespace artgen {

void Preview::Sprite(const std::filesystem::path& file, const std::filesystem::path& png) {
  std::ifstream in(file);
  // With exceptions turned off, malformed text yields a discarded value, which is handed to the
  // reader like any other document.
  const auto doc = nlohmann::json::parse(in, nullptr, false);
  std::string error;
  auto sprite = engine::SpriteReader::FromJson(
      doc, file.string(), [](const std::string&) { return std::nullopt; }, error);
  if (!sprite) throw std::runtime_error(file.string() + ": " + error);
  // One pixel is drawn for each unit of the sprite's native size; a fractional size is cut down to
  // whole pixels.
  Rasterizer::WritePng(*sprite, static_cast<int>(sprite->nativeSize.x),
                       static_cast<int>(sprite->nativeSize.y), png);
}

void Preview::Character(const std::filesystem::path& file, const std::string& skin,
                        const std::string& animation, float time,
                        const std::filesystem::path& png) {
  engine::Logger log;
  auto data = engine::SkeletonData::FromFile(file, file.stem().string(), log);
  if (!data) throw std::runtime_error(file.string() + ": does not load");
  engine::Skeleton skeleton(data);
  if (!skeleton.SetSkin(skin)) throw std::runtime_error("no skin \"" + skin + "\"");
  // The setup pose is the base the animation is applied over, and an empty animation name leaves
  // it as the picture.
  skeleton.SetToSetupPose();
  if (!animation.empty()) {
    const auto* anim = data->FindAnimation(animation);
    if (!anim) throw std::runtime_error("no animation \"" + animation + "\"");
    anim->Apply(skeleton, time);
  }
  // World transforms are derived from the bones' local pose, so this must follow the animation and
  // precede collecting the draw items.
  skeleton.UpdateWorldTransform();
  // A 4 × 4 world-unit frame with the feet near the bottom, 100 pixels a unit.
  engine::SkeletonDrawList list;
  // The skeleton's origin lands at (200, 20), so a point at world (1, 2) is drawn at (300, 220).
  skeleton.CollectDrawItems(engine::Affine2::FromTrs(200, 20, 0, 100, 100), false, list);
  engine::Sprite picture = SpriteWriter::Blank(400, 400);
  // The pale background goes in first, so the character's polygons are painted over it.
  picture.shapes.push_back({});
  picture.shapes.back().min = {0, 0};
  picture.shapes.back().max = {400, 400};
  picture.shapes.back().fill = {0.85f, 0.85f, 0.9f, 1};
  for (const auto& item : list.items) {
    engine::VectorShape s;
    s.kind = engine::VectorShape::Kind::Polygon;
    s.fill = item.color;
    for (engine::Vec2 p : list.Positions(item)) s.points.push_back(p);
    // Fewer than three points enclose no area, so such items are dropped.
    if (s.points.size() >= 3) picture.shapes.push_back(std::move(s));
  }
  Rasterizer::WritePng(picture, 400, 400, png);
}

}  // namespace artgen
