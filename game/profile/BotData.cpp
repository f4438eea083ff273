/*
 * Reads one bot from JSON; its name is the sole field, and the reader's result decides between
 * record and error.
 */
#include "profile/BotData.h"

#include "charts/RecordReader.h"

namespace game {

std::optional<BotData> BotData::FromJson(const nlohmann::json& json, std::string_view file,
                                         std::string& error) {
  BotData record;
  RecordReader read(json, file);
  read.Text("Name", record.Name);
  return read.Result(std::move(record), error);
}

}  // namespace game
