#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "profile/SkinUnlockType.h"

namespace game {

// One arrow skin. Every lane list holds four content-relative sprite paths, by lane (left, down,
// up, right).
struct ArrowSkinData {
  int SkinId = 0;
  SkinUnlockType UnlockType = SkinUnlockType::Default;
  int Price = 0;
  int AdsUnlockNum = 0;
  std::vector<std::string> ArrowSprite;          // lane buttons and the player's notes
  std::vector<std::string> LineSprite;           // the player's hold lines
  std::vector<std::string> OpponentArrowSprite;  // the opponent's notes
  std::vector<std::string> OpponentLineSprite;   // the opponent's hold lines
  std::string ShopIcon;                          // shop and daily-reward calendar
  std::vector<std::string> ArrowAnimator;        // press animation set of each lane button

  static std::optional<ArrowSkinData> FromJson(const nlohmann::json& json, std::string_view file,
                                               std::string& error);
};

}  // namespace game
