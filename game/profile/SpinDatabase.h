#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "profile/SpinData.h"

namespace game {

// The lucky-spin wheel: one entry per slot, in order. Stored as "SpinDatabase.json" at the content
// root.
struct SpinDatabase {
  std::vector<game::SpinData> SpinPrizeData;

  static std::optional<SpinDatabase> FromJson(const nlohmann::json& json, std::string_view file,
                                              std::string& error);
};

}  // namespace game
