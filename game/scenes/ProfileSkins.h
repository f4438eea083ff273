#pragma once

#include <optional>

#include "match/ArrowSkinSprites.h"
#include "match/CharacterSkin.h"

namespace engine {
class AssetDatabase;
class Logger;
}  // namespace engine

namespace game {

struct AnimSkinData;
struct ArrowSkinData;

// Turns the profile's skin records (content paths) into what the match draws with: skeletons
// and sprites loaded through the asset database. Missing files are logged by the database and
// leave empty entries; a skeleton that is not found leaves no skin at all.
class ProfileSkins {
 public:
  static std::optional<CharacterSkin> Character(const AnimSkinData& record,
                                                engine::AssetDatabase& assets, engine::Logger& log);
  static ArrowSkinSprites Arrows(const ArrowSkinData& record, engine::AssetDatabase& assets);
};

}  // namespace game
