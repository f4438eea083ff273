/*
 * Fills a mixed-character match record from JSON, passing one RecordReader through every field and
 * length check and settling the outcome in a single Result call, while FromText hands raw text to
 * the shared RecordFromText helper.
 */
#include "charts/InGameSongDataMixChar.h"

#include <utility>

#include "charts/RecordReader.h"

namespace game {

std::optional<InGameSongDataMixChar> InGameSongDataMixChar::FromJson(const nlohmann::json& json,
                                                                     std::string_view file,
                                                                     std::string& error) {
  InGameSongDataMixChar r;
  RecordReader read(json, file);
  read.Text("beat", r.beat);
  read.Text("lyric", r.lyric);
  ReadChartsAndTuning(read, r);
  read.TextList("charOrder", r.charOrder);
  read.TextList("iconRapper", r.iconRapper);
  read.TextList("iconRapperAttacked", r.iconRapperAttacked);
  ReadCharacters(read, r);
  read.TextList("BGSprites", r.BGSprites);
  // The turns index these lists by opponent; a short list would fail mid-match.
  read.SameLength("iconRapper", r.iconRapper.size(), "charOrder", r.charOrder.size());
  // Only sizes are passed: three names in charOrder call for three entries here, and their order
  // must already follow charOrder in the data.
  read.SameLength("iconRapperAttacked", r.iconRapperAttacked.size(), "charOrder",
                  r.charOrder.size());
  read.SameLength("BGSprites", r.BGSprites.size(), "charOrder", r.charOrder.size());
  // The length checks must stay above this line, because r is moved from here and its lists can't
  // be relied on afterwards.
  return read.Result(std::move(r), error);
}

std::optional<InGameSongDataMixChar> InGameSongDataMixChar::FromText(std::string_view text,
                                                                     std::string_view file,
                                                                     std::string& error) {
  return RecordFromText<InGameSongDataMixChar>(text, file, error);
}

}  // namespace game
