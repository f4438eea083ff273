/*
 * Loads the two character lists from one JSON document, all or nothing.
 */
#include "profile/AnimSkinDatabase.h"

#include "profile/ProfileRecordReader.h"

namespace game {

std::optional<AnimSkinDatabase> AnimSkinDatabase::FromJson(const nlohmann::json& json,
                                                           std::string_view file,
                                                           std::string& error) {
  auto boy = ProfileRecordReader::List<game::AnimSkinData>(json, "BoySkinData", file, error);
  // The first list to fail ends the load: after a bad "BoySkinData", "GirlSkinData" is not read
  // and `error` keeps the first problem.
  if (!boy) return std::nullopt;
  auto girl = ProfileRecordReader::List<game::AnimSkinData>(json, "GirlSkinData", file, error);
  if (!girl) return std::nullopt;
  return AnimSkinDatabase{std::move(*boy), std::move(*girl)};
}

}  // namespace game
