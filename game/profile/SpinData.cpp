/*
 * Reads one wheel slot from JSON: the prize fields and the chance go through one RecordReader, and
 * the prize text is turned into a PrizeType only once that read has succeeded.
 */
#include "profile/SpinData.h"

#include "profile/ProfileRecordReader.h"

namespace game {

std::optional<SpinData> SpinData::FromJson(const nlohmann::json& json, std::string_view file,
                                           std::string& error) {
  SpinData record;
  std::string prize;
  RecordReader read(json, file);
  ReadPrizeTerms(read, record, prize);
  read.Float("Chance", record.Chance);
  std::optional<SpinData> r = read.Result(std::move(record), error);
  if (!r || !ProfileRecordReader::Prize(file, prize, r->PrizeType, error)) return std::nullopt;
  return r;
}

}  // namespace game
