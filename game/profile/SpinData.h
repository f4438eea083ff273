#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "profile/PrizeType.h"

namespace game {

// One slot of the lucky-spin wheel: a prize like a daily-reward day's, and its share of the draw.
struct SpinData {
  std::string Icon;
  game::PrizeType PrizeType = game::PrizeType::Coin;
  int Value = 0;
  std::string FallbackIcon;
  int FallbackPrizeValue = 0;
  float Chance = 0.0f;  // weight of the slot in the draw

  static std::optional<SpinData> FromJson(const nlohmann::json& json, std::string_view file,
                                          std::string& error);
};

}  // namespace game
