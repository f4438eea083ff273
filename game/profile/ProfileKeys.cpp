/*
 * Builds preference keys by joining parts with underscores. These strings identify saved values,
 * so a changed spelling no longer finds what was stored under the old one.
 */
#include "profile/ProfileKeys.h"

#include "profile/Constants.h"

namespace game {

namespace {

// The reserve adds 2 for the separators. A separator is added even after a prefix that ends in an
// underscore, which then gives two in a row.
std::string Join(std::string_view prefix, std::string_view kind, std::string_view tail) {
  std::string key;
  key.reserve(prefix.size() + kind.size() + tail.size() + 2);
  key.append(prefix).append("_").append(kind).append("_").append(tail);
  return key;
}

}  // namespace

std::string ProfileKeys::SelectedSkin(std::string_view kind) {
  return std::string(Constants::SELECTED_SKIN_ID) + "_" + std::string(kind);
}

std::string ProfileKeys::UnlockSkin(std::string_view kind, int id) {
  return Join(Constants::IS_UNLOCK_SKIN, kind, std::to_string(id));
}

std::string ProfileKeys::AdsUnlockSkin(std::string_view kind, int id) {
  return Join(Constants::NUM_ADS_UNLOCK_SKIN, kind, std::to_string(id));
}

std::string ProfileKeys::SongInStoryModeStatus(std::string_view songId) {
  return "SongInStoryModeStatusKey_" + std::string(songId);
}

}  // namespace game
