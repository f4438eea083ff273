/*
 * Loads the arrow skins from the "ArrowData" list; if the list cannot be read, no database is
 * returned and the caller gets `error`.
 */
#include "profile/ArrowSkinDatabase.h"

#include "profile/ProfileRecordReader.h"

namespace game {

std::optional<ArrowSkinDatabase> ArrowSkinDatabase::FromJson(const nlohmann::json& json,
                                                             std::string_view file,
                                                             std::string& error) {
  auto arrows = ProfileRecordReader::List<game::ArrowSkinData>(json, "ArrowData", file, error);
  if (!arrows) return std::nullopt;
  return ArrowSkinDatabase{std::move(*arrows)};
}

}  // namespace game
