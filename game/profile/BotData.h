#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

// A computer opponent of the PvP mode.
struct BotData {
  std::string Name;  // shown as the opponent's name

  static std::optional<BotData> FromJson(const nlohmann::json& json, std::string_view file,
                                         std::string& error);
};

}  // namespace game
