#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Math.h"

namespace game {

// What a mixed-character match needs: several opponents take turns within one song. Stored as
// "InGameSongDataMixChar/<song id>.json"; references are content-root-relative paths. The lists
// `iconRapper`, `iconRapperAttacked` and `BGSprites` hold one entry per opponent of `charOrder`.
struct InGameSongDataMixChar {
  std::string beat;      // music track
  std::string lyric;     // voice track
  std::string data;      // difficulty 1 (normal)
  std::string dataEasy;  // difficulty 0
  std::string dataHard;  // difficulty 2
  float sectionTime = 0.0f;
  int32_t accuracyOpponent = 0;
  float unitSlide = 0.0f;
  std::vector<std::string> charOrder;  // opponents' skin names in turn order
  std::vector<std::string> iconRapper;
  std::vector<std::string> iconRapperAttacked;
  std::string iconBoy;
  std::string iconBoyAttacked;
  std::string opponentAnim;
  std::string boyAnim;
  std::string girlAnim;
  engine::Vec3 scaleBoy;
  engine::Vec3 scaleGirl;
  engine::Vec3 scaleOpponent;
  std::vector<std::string> BGSprites;

  // Nothing and `error` = "<file>: <key path>: <problem>" when a field is missing or mistyped.
  static std::optional<InGameSongDataMixChar> FromJson(const nlohmann::json& json,
                                                       std::string_view file, std::string& error);
  static std::optional<InGameSongDataMixChar> FromText(std::string_view text, std::string_view file,
                                                       std::string& error);
};

}  // namespace game
