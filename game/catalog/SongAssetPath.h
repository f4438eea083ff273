#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Song ids come from the catalog's settings and become asset paths ("InUISongData/" + id), so an
// id must be a plain name: no path separator, no "..", never absolute, not empty.
class SongAssetPath {
 public:
  // folder + "/" + id, or nothing with `reason` set when the id is not a plain name.
  static std::optional<std::string> Make(std::string_view folder, std::string_view id,
                                         std::string& reason);
};

}  // namespace game
