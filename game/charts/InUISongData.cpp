/*
 * Fills a song's menu record from JSON field by field through one RecordReader, with FromText
 * handing raw text to the shared RecordFromText helper.
 */
#include "charts/InUISongData.h"

#include <utility>

#include "charts/RecordReader.h"

namespace game {

std::optional<InUISongData> InUISongData::FromJson(const nlohmann::json& json,
                                                   std::string_view file, std::string& error) {
  InUISongData record;
  RecordReader read(json, file);
  read.Text("nameSong", record.nameSong);
  read.Text("nameRapper", record.nameRapper);
  read.Text("portraitOpponentImage", record.portraitOpponentImage);
  read.Int("priceSong", record.priceSong);
  read.Text("Bg", record.Bg);
  read.Bool("isMixchar", record.isMixchar);
  read.Text("banner", record.banner);
  read.Text("board", record.board);
  // The only key read as optional; canPlayPvP already holds true from its initializer.
  read.OptionalBool("canPlayPvP", record.canPlayPvP);
  // No read above is checked on its own, so a failure surfaces here.
  return read.Result(std::move(record), error);
}

std::optional<InUISongData> InUISongData::FromText(std::string_view text, std::string_view file,
                                                   std::string& error) {
  return RecordFromText<InUISongData>(text, file, error);
}

}  // namespace game
