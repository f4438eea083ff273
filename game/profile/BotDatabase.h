#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "profile/BotData.h"

namespace game {

// The PvP bots. Stored as "BotDatabase.json" at the content root.
struct BotDatabase {
  std::vector<game::BotData> BotData;

  static std::optional<BotDatabase> FromJson(const nlohmann::json& json, std::string_view file,
                                             std::string& error);
};

}  // namespace game
