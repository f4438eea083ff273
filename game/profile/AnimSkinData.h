#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "profile/SkinUnlockType.h"

namespace game {

// One character skin (the player's character or the companion). Paths are content-relative
// with their extension.
struct AnimSkinData {
  int SkinId = 0;  // unique within its list; the suffix of its keys
  SkinUnlockType UnlockType = SkinUnlockType::Default;
  int Price = 0;              // coins in the shop
  int AdsUnlockNum = 0;       // rewarded videos that unlock it
  std::string SkinAnimAsset;  // the character's skeleton data
  // Which of the skeleton's skins this record wears: one skeleton file holds all the looks of a
  // character. Optional in the file, "default" when absent.
  std::string SkinName = "default";
  std::vector<std::string> ExtraImage;  // [0] portrait icon, [1] the icon when hit

  // Nothing and `error` = "<file>: <key path>: <problem>" when a field is missing or mistyped.
  static std::optional<AnimSkinData> FromJson(const nlohmann::json& json, std::string_view file,
                                              std::string& error);
};

}  // namespace game
