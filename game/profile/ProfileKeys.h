#pragma once

#include <string>
#include <string_view>

namespace game {

// The profile's keys that carry an id or a name. Skin kinds are "BOY", "GIRL" and "ARROW";
// ids are written in decimal with a minus sign for negatives.
class ProfileKeys {
 public:
  // "SELECTED_SKIN_ID_BOY": the equipped skin of a kind.
  static std::string SelectedSkin(std::string_view kind);
  // "IS_UNLOCK_SKIN__BOY_5": the "{0}_BOY_{1}" format filled with IS_UNLOCK_SKIN and the id.
  static std::string UnlockSkin(std::string_view kind, int id);
  // "NUM_ADS_UNLOCK_SKIN_BOY_5": rewarded videos watched towards a skin.
  static std::string AdsUnlockSkin(std::string_view kind, int id);
  // "SongInStoryModeStatusKey_Tutorial".
  static std::string SongInStoryModeStatus(std::string_view songId);
};

}  // namespace game
