#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "profile/ArrowSkinData.h"

namespace game {

// The arrow skins. Stored as "ArrowSkinDatabase.json" at the content root.
struct ArrowSkinDatabase {
  std::vector<game::ArrowSkinData> ArrowData;

  static std::optional<ArrowSkinDatabase> FromJson(const nlohmann::json& json,
                                                   std::string_view file, std::string& error);
};

}  // namespace game
