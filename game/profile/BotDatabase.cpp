/*
 * Loads the bots from the "BotData" list, giving either the full database or nothing with `error`
 * for the caller.
 */
#include "profile/BotDatabase.h"

#include "profile/ProfileRecordReader.h"

namespace game {

std::optional<BotDatabase> BotDatabase::FromJson(const nlohmann::json& json, std::string_view file,
                                                 std::string& error) {
  auto list = ProfileRecordReader::List<game::BotData>(json, "BotData", file, error);
  if (!list) return std::nullopt;
  return BotDatabase{std::move(*list)};
}

}  // namespace game
