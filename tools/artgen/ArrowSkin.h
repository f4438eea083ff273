#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/Sprite.h"

namespace artgen {

// One arrow skin from content/art/arrows.json, and the sprites it makes for each lane
// (0 left, 1 down, 2 up, 3 right): the lane button, the player's and the opponent's note heads,
// the hold line (pivot at its bottom, so it grows up from the head) and the hold line's end cap.
struct ArrowSkin {
  std::string name;
  std::array<engine::Color, 4> lanes;
  engine::Color ink;
  engine::Color button;
  std::string pad = "none";  // none, circle, square: a backing plate under the arrow
  float inkWidth = 7;

  // Throws std::runtime_error naming the file and key on a fault.
  static std::vector<ArrowSkin> Load(const std::filesystem::path& file);
  // A skin the art sources do not describe: four lane hues spread from the name's own.
  static ArrowSkin FromName(const std::string& name);

  engine::Sprite Button(int lane) const;
  engine::Sprite Note(int lane, bool opponent) const;
  engine::Sprite Hold(int lane, bool opponent) const;
  engine::Sprite HoldEnd(int lane, bool opponent) const;
  // The skin at a glance for the shop and the reward calendar: its four notes on a plate.
  engine::Sprite ShopIcon() const;

  static float LaneDegrees(int lane);  // direction each lane's arrow points

 private:
  engine::Sprite Arrow(engine::Color fill, float degrees, engine::Color inner, float innerSize,
                       engine::Vec2 innerOffset) const;
  engine::Color NoteColour(int lane, bool opponent) const;
};

}  // namespace artgen
