#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Math.h"

namespace game {

// Reads the typed fields of one JSON record and remembers the first problem as
// "<file>: <key path>: <what is wrong>", so that whoever adds a song sees which file and which
// key to fix. Once a problem is found the remaining reads leave their outputs untouched.
class RecordReader {
 public:
  RecordReader(const nlohmann::json& root, std::string_view file);

  // Required fields: a missing key or a value of another type is a problem.
  void Text(const char* key, std::string& out);
  void Int(const char* key, int32_t& out);
  void Float(const char* key, float& out);
  void Bool(const char* key, bool& out);
  void Vector(const char* key, engine::Vec3& out);  // [x, y, z]
  void TextList(const char* key, std::vector<std::string>& out);
  // A problem unless the list under `key` has as many entries as the one under `countKey`.
  void SameLength(const char* key, std::size_t size, const char* countKey, std::size_t count);
  // Optional fields: a missing key (or null for OptionalText) keeps the default in `out`.
  void OptionalBool(const char* key, bool& out);
  void OptionalInt(const char* key, int32_t& out);
  void OptionalText(const char* key, std::optional<std::string>& out);

  bool Ok() const { return error_.empty(); }
  // The record read, or nothing with `error` set to the first problem.
  template <class T>
  std::optional<T> Result(T record, std::string& error) const {
    if (Ok()) return record;
    error = error_;
    return std::nullopt;
  }
  const std::string& Error() const { return error_; }

 private:
  // The value under `key`, or nothing (and a problem noted when `required`).
  const nlohmann::json* Find(const char* key, bool required);
  void Problem(std::string_view keyPath, std::string_view what);

  const nlohmann::json& root_;
  std::string file_;
  std::string error_;
};

// Parses record text; on failure returns nothing and sets `error` to "<file>: <problem>".
std::optional<nlohmann::json> ParseRecordText(std::string_view text, std::string_view file,
                                              std::string& error);

// The fields both gameplay records share: charts and tuning, and the player's side and
// characters (T is InGameSongData or InGameSongDataMixChar).
template <class T>
void ReadChartsAndTuning(RecordReader& read, T& r) {
  read.Text("data", r.data);
  read.Text("dataEasy", r.dataEasy);
  read.Text("dataHard", r.dataHard);
  read.Float("sectionTime", r.sectionTime);
  read.Int("accuracyOpponent", r.accuracyOpponent);
  read.Float("unitSlide", r.unitSlide);
}

template <class T>
void ReadCharacters(RecordReader& read, T& r) {
  read.Text("iconBoy", r.iconBoy);
  read.Text("iconBoyAttacked", r.iconBoyAttacked);
  read.Text("opponentAnim", r.opponentAnim);
  read.Text("boyAnim", r.boyAnim);
  read.Text("girlAnim", r.girlAnim);
  read.Vector("scaleBoy", r.scaleBoy);
  read.Vector("scaleGirl", r.scaleGirl);
  read.Vector("scaleOpponent", r.scaleOpponent);
}

// A record of type T (one with a static FromJson) read from its file's text.
template <class T>
std::optional<T> RecordFromText(std::string_view text, std::string_view file, std::string& error) {
  std::optional<nlohmann::json> json = ParseRecordText(text, file, error);
  if (!json) return std::nullopt;
  return T::FromJson(*json, file, error);
}

}  // namespace game
