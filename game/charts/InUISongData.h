#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

// What the menus show of one song. Stored as "InUISongData/<song id>.json"; sprites are
// content-root-relative paths ("" for none).
struct InUISongData {
  std::string nameSong;  // title; also the suffix of the song's preference keys
  std::string nameRapper;
  std::string portraitOpponentImage;
  int32_t priceSong = 0;  // coins, free list
  std::string Bg;         // story screen background
  bool isMixchar = false;
  std::string banner;
  std::string board;
  bool canPlayPvP = true;

  // Nothing and `error` = "<file>: <key path>: <problem>" when a field is missing or mistyped.
  static std::optional<InUISongData> FromJson(const nlohmann::json& json, std::string_view file,
                                              std::string& error);
  static std::optional<InUISongData> FromText(std::string_view text, std::string_view file,
                                              std::string& error);
};

}  // namespace game
