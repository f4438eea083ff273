#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/Math.h"

namespace game {

// What a match needs of one song. Stored as "InGameSongData/<song id>.json". Clips, charts,
// sprites and skeleton data are content-root-relative paths with their extension.
struct InGameSongData {
  std::string beast;             // music track
  std::string lyrics;            // voice track
  std::string data;              // chart of difficulty 1 (normal)
  std::string dataEasy;          // difficulty 0
  std::string dataHard;          // difficulty 2
  float sectionTime = 0.0f;      // seconds per chart section, for the camera steps
  int32_t accuracyOpponent = 0;  // percent of opponent notes that hurt the player outside PvP
  float unitSlide = 0.0f;        // one step of the health bar
  std::string iconRapper;
  std::string iconRapperAttacked;
  std::string iconBoy;
  std::string iconBoyAttacked;
  std::string opponentAnim;
  std::string boyAnim;
  std::string girlAnim;
  std::string BGSprite;
  bool CanOverrideBoySkin = false;
  bool CanOverrideGirlSkin = false;
  engine::Vec3 scaleBoy;  // in PvP also the opponent's scale
  engine::Vec3 scaleGirl;
  engine::Vec3 scaleOpponent;
  float RotationZ = 0.0f;  // degrees, player character
  engine::Vec3 posBoy;
  engine::Vec3 posOpponent;
  engine::Vec3 posGirl;
  engine::Vec3 posTalk;  // where rating words appear
  engine::Vec3 posCamPlayer;
  engine::Vec3 posCamOpponent;
  bool NeedResetCharacterLayer = false;  // apply the three layers below
  int32_t playerLayer = -2;
  int32_t opponentLayer = -2;
  int32_t girlLayer = -2;
  std::optional<std::string> Decor;  // object template spawned for the match, or none
  int32_t maxPvPScore = 0;

  // Nothing and `error` = "<file>: <key path>: <problem>" when a field is missing or mistyped.
  static std::optional<InGameSongData> FromJson(const nlohmann::json& json, std::string_view file,
                                                std::string& error);
  static std::optional<InGameSongData> FromText(std::string_view text, std::string_view file,
                                                std::string& error);
};

}  // namespace game
