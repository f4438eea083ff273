/*
 * Turns the "SpinPrizeData" list of a JSON document into the wheel's slots; a list that cannot be
 * read gives no database at all.
 */
#include "profile/SpinDatabase.h"

#include "profile/ProfileRecordReader.h"

namespace game {

std::optional<SpinDatabase> SpinDatabase::FromJson(const nlohmann::json& json,
                                                   std::string_view file, std::string& error) {
  auto list = ProfileRecordReader::List<game::SpinData>(json, "SpinPrizeData", file, error);
  if (!list) return std::nullopt;
  return SpinDatabase{std::move(*list)};
}

}  // namespace game
