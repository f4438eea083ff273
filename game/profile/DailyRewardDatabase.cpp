/*
 * Builds the calendar from the list the shared reader returns, moving the records in; when there
 * is no list the result is nullopt, never an empty calendar.
 */
#include "profile/DailyRewardDatabase.h"

#include "profile/ProfileRecordReader.h"

namespace game {

std::optional<DailyRewardDatabase> DailyRewardDatabase::FromJson(const nlohmann::json& json,
                                                                 std::string_view file,
                                                                 std::string& error) {
  auto list =
      ProfileRecordReader::List<game::DailyRewardData>(json, "DailyRewardData", file, error);
  if (!list) return std::nullopt;
  return DailyRewardDatabase{std::move(*list)};
}

}  // namespace game
