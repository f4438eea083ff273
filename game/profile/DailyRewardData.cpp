/*
 * Builds one calendar day from JSON, reading the prize as text first and resolving it to its enum
 * value at the end.
 */
#include "profile/DailyRewardData.h"

#include "profile/ProfileRecordReader.h"

namespace game {

std::optional<DailyRewardData> DailyRewardData::FromJson(const nlohmann::json& json,
                                                         std::string_view file,
                                                         std::string& error) {
  DailyRewardData record;
  std::string prize;
  RecordReader read(json, file);
  read.Int("Day", record.Day);
  ReadPrizeTerms(read, record, prize);
  std::optional<DailyRewardData> r = read.Result(std::move(record), error);
  // The record must have read successfully before its PrizeType can be filled in; either failure
  // gives nullopt.
  if (!r || !ProfileRecordReader::Prize(file, prize, r->PrizeType, error)) return std::nullopt;
  return r;
}

}  // namespace game
