#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/Sprite.h"

namespace game {

// An arrow skin as the match uses it: the profile's arrow skin record with its sprites loaded.
// Four entries per list, one per lane.
struct ArrowSkinSprites {
  std::vector<std::shared_ptr<const engine::Sprite>> ArrowSprite;          // lane buttons, heads
  std::vector<std::shared_ptr<const engine::Sprite>> LineSprite;           // hold lines
  std::vector<std::shared_ptr<const engine::Sprite>> OpponentArrowSprite;  // opponent heads
  std::vector<std::shared_ptr<const engine::Sprite>> OpponentLineSprite;   // opponent lines
  std::vector<std::string> ArrowAnimator;  // press animation set of each lane button
};

}  // namespace game
