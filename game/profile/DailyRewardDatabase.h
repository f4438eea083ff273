#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "profile/DailyRewardData.h"

namespace game {

// The daily-reward calendar: one entry per calendar day, in order. Stored as
// "DailyRewardDatabase.json" at the content root.
struct DailyRewardDatabase {
  std::vector<game::DailyRewardData> DailyRewardData;

  static std::optional<DailyRewardDatabase> FromJson(const nlohmann::json& json,
                                                     std::string_view file, std::string& error);
};

}  // namespace game
