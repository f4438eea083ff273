#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "charts/RecordReader.h"
#include "profile/PrizeType.h"
#include "profile/SkinUnlockType.h"

namespace game {

// What the profile's records add to the song records' reader: enumerations written by name (so
// whoever authors the lists reads "Video", not 2), lane lists of a fixed length and lists of
// sub-records, all with the same "<file>: <key path>: <problem>" errors.
class ProfileRecordReader {
 public:
  // Each returns false and sets `error` when the text names no value.
  static bool UnlockType(std::string_view file, const std::string& name, SkinUnlockType& out,
                         std::string& error);
  static bool Prize(std::string_view file, const std::string& name, PrizeType& out,
                    std::string& error);
  // False, with `error` set, unless `list` (read under `key`) has one entry per lane.
  static bool FourLanes(std::string_view file, const char* key,
                        const std::vector<std::string>& list, std::string& error);

  // The list under `key`, each entry read by T::FromJson with "<file>: <key>[i]" as its file.
  template <class T>
  static std::optional<std::vector<T>> List(const nlohmann::json& root, const char* key,
                                            std::string_view file, std::string& error);
};

// The terms every skin record carries; `unlockName` is checked by ProfileRecordReader::UnlockType
// once the reader has succeeded.
template <class T>
void ReadSkinTerms(RecordReader& read, T& record, std::string& unlockName) {
  read.Int("SkinId", record.SkinId);
  read.Text("UnlockType", unlockName);
  read.Int("Price", record.Price);
  read.Int("AdsUnlockNum", record.AdsUnlockNum);
}

// The terms every prize record carries (daily reward and spin); `prizeName` as above.
template <class T>
void ReadPrizeTerms(RecordReader& read, T& record, std::string& prizeName) {
  read.Text("Icon", record.Icon);
  read.Text("PrizeType", prizeName);
  read.Int("Value", record.Value);
  read.Text("FallbackIcon", record.FallbackIcon);
  read.Int("FallbackPrizeValue", record.FallbackPrizeValue);
}

template <class T>
std::optional<std::vector<T>> ProfileRecordReader::List(const nlohmann::json& root, const char* key,
                                                        std::string_view file, std::string& error) {
  const bool isObject = root.is_object();
  const auto it = isObject ? root.find(key) : root.end();
  if (!isObject || it == root.end() || !it->is_array()) {
    error = std::string(file) + ": " + key + ": expected a list of records";
    return std::nullopt;
  }
  std::vector<T> records;
  records.reserve(it->size());
  for (std::size_t i = 0; i < it->size(); ++i) {
    const std::string where = std::string(file) + ": " + key + "[" + std::to_string(i) + "]";
    std::optional<T> record = T::FromJson((*it)[i], where, error);
    if (!record) return std::nullopt;
    records.push_back(std::move(*record));
  }
  return records;
}

}  // namespace game
