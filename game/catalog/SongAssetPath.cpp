/*
 * Checks a song id and joins it to a folder; the first check that fails writes `reason` and ends
 * in an empty result.
 */
#include "catalog/SongAssetPath.h"

namespace game {

std::optional<std::string> SongAssetPath::Make(std::string_view folder, std::string_view id,
                                               std::string& reason) {
  if (id.empty()) {
    reason = "the song id is empty";
  } else if (id.find_first_of("/\\") != std::string_view::npos) {
    reason = "the song id \"" + std::string(id) + "\" holds a path separator";
  } else if (id.find("..") != std::string_view::npos) {
    reason = "the song id \"" + std::string(id) + "\" holds \"..\"";
  } else if (id.find('\0') != std::string_view::npos) {
    reason = "the song id holds a NUL character";
  } else {
    // The folder goes in unchecked, and `reason` keeps whatever it held before the call.
    return std::string(folder) + "/" + std::string(id);
  }
  return std::nullopt;
}

}  // namespace game
