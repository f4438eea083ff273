#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/Sprite.h"

namespace engine {
class SkeletonDataAsset;
}

namespace game {

// What the match takes of a character skin: its skeleton, the look it wears among the skeleton's
// skins, and its portraits ([0] normal, [1] hurt).
struct CharacterSkin {
  std::shared_ptr<engine::SkeletonDataAsset> SkinAnimAsset;
  std::string SkinName = "default";
  std::vector<std::shared_ptr<const engine::Sprite>> ExtraImage;
};

}  // namespace game
