#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "profile/PrizeType.h"

namespace game {

// One day of the daily-reward calendar. Sprites are content-relative paths.
struct DailyRewardData {
  int Day = 0;  // shown as "DAY " + the number
  std::string Icon;
  game::PrizeType PrizeType = game::PrizeType::Coin;
  int Value = 0;               // coins, or the skin id
  std::string FallbackIcon;    // shown when the skin prize is already owned
  int FallbackPrizeValue = 0;  // coins given instead of an owned skin

  static std::optional<DailyRewardData> FromJson(const nlohmann::json& json, std::string_view file,
                                                 std::string& error);
};

}  // namespace game
