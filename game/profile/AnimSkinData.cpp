/*
 * Builds one character skin from JSON in two passes: the reader collects the fields, then the
 * unlock type and icon count are checked on the finished record.
 */
#include "profile/AnimSkinData.h"

#include "profile/ProfileRecordReader.h"

namespace game {

std::optional<AnimSkinData> AnimSkinData::FromJson(const nlohmann::json& json,
                                                   std::string_view file, std::string& error) {
  AnimSkinData record;
  std::string unlock;
  RecordReader read(json, file);
  ReadSkinTerms(read, record, unlock);
  read.Text("SkinAnimAsset", record.SkinAnimAsset);
  // Kept apart from the record so that an absent name leaves the struct's "default" in place.
  std::optional<std::string> skinName;
  read.OptionalText("SkinName", skinName);
  read.TextList("ExtraImage", record.ExtraImage);
  std::optional<AnimSkinData> result = read.Result(std::move(record), error);
  if (!result) return std::nullopt;
  if (skinName) result->SkinName = *skinName;
  if (!ProfileRecordReader::UnlockType(file, unlock, result->UnlockType, error)) {
    return std::nullopt;
  }
  // A list of one or three icons fails the whole record, not just its icons.
  if (result->ExtraImage.size() != 2) {
    error = std::string(file) + ": ExtraImage: expected 2 entries (icon, icon when hit), found " +
            std::to_string(result->ExtraImage.size());
    return std::nullopt;
  }
  return result;
}

}  // namespace game
