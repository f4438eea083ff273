/*
 * Builds one arrow skin from JSON: fields are read first, then the unlock text is converted and
 * the five lane lists are checked, and a failure at any stage yields no record.
 */
#include "profile/ArrowSkinData.h"

#include "profile/ProfileRecordReader.h"

namespace game {

std::optional<ArrowSkinData> ArrowSkinData::FromJson(const nlohmann::json& json,
                                                     std::string_view file, std::string& error) {
  ArrowSkinData record;
  std::string unlock;
  RecordReader read(json, file);
  ReadSkinTerms(read, record, unlock);
  read.TextList("ArrowSprite", record.ArrowSprite);
  read.TextList("LineSprite", record.LineSprite);
  read.TextList("OpponentArrowSprite", record.OpponentArrowSprite);
  read.TextList("OpponentLineSprite", record.OpponentLineSprite);
  read.Text("ShopIcon", record.ShopIcon);
  read.TextList("ArrowAnimator", record.ArrowAnimator);
  std::optional<ArrowSkinData> r = read.Result(std::move(record), error);
  // The order matters: `r` is dereferenced only once it is known to hold a record.
  if (!r || !ProfileRecordReader::UnlockType(file, unlock, r->UnlockType, error)) {
    return std::nullopt;
  }
  // The chain stops at the first list that fails, so `error` is not overwritten by a later one.
  // ShopIcon is a single path and has no lane check.
  const bool lanesOk =
      ProfileRecordReader::FourLanes(file, "ArrowSprite", r->ArrowSprite, error) &&
      ProfileRecordReader::FourLanes(file, "LineSprite", r->LineSprite, error) &&
      ProfileRecordReader::FourLanes(file, "OpponentArrowSprite", r->OpponentArrowSprite, error) &&
      ProfileRecordReader::FourLanes(file, "OpponentLineSprite", r->OpponentLineSprite, error) &&
      ProfileRecordReader::FourLanes(file, "ArrowAnimator", r->ArrowAnimator, error);
  if (!lanesOk) return std::nullopt;
  return r;
}

}  // namespace game
