#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "profile/AnimSkinData.h"

namespace game {

// The character skins: the player's character (also the wardrobe of PvP opponents) and the
// companion. Stored as "AnimSkinDatabase.json" at the content root.
struct AnimSkinDatabase {
  std::vector<game::AnimSkinData> BoySkinData;
  std::vector<game::AnimSkinData> GirlSkinData;

  static std::optional<AnimSkinDatabase> FromJson(const nlohmann::json& json, std::string_view file,
                                                  std::string& error);
};

}  // namespace game
