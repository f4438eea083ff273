/*
 * Reads the song lists and a few switches from one JSON file, then turns a song's id or position
 * into its data. Both lists are addressed by position, and SongId does the range check for the
 * loaders, which build an asset path from the id it returns. Failures come back as an empty
 * optional, so callers must check before use.
 */
#include "scenes/SongListSettings.h"

#include <charconv>
#include <string>

#include "assets/AssetDatabase.h"
#include "charts/InUISongData.h"
#include "core/Logger.h"

namespace game {

namespace {
// A missing key or a value that is not an array gives an empty list. Items that are not strings
// are dropped, which moves later songs up: ["a", 5, "b"] puts "b" at index 1.
std::vector<std::string> Strings(const nlohmann::json& json, const char* key) {
  std::vector<std::string> out;
  if (!json.contains(key) || !json[key].is_array()) return out;
  for (const auto& item : json[key]) {
    if (item.is_string()) out.push_back(item.get<std::string>());
  }
  return out;
}

// Only a real JSON boolean counts; a 1 or a "true" in quotes gives the fallback.
bool Flag(const nlohmann::json& json, const char* key, bool fallback) {
  return json.contains(key) && json[key].is_boolean() ? json[key].get<bool>() : fallback;
}
}  // namespace

std::optional<SongListSettings> SongListSettings::Load(engine::AssetDatabase& assets,
                                                       engine::Logger& log) {
  const auto json = assets.LoadJson(kPath);
  if (!json) return std::nullopt;  // the database has said why
  if (!json->is_object()) {
    log.Error(std::string(kPath) + ": not a JSON object; no song lists");
    return std::nullopt;
  }
  SongListSettings settings;
  settings.listSongName = Strings(*json, "listSongName");
  settings.listSongMixModeName = Strings(*json, "listSongMixModeName");
  // Each flag is its own fallback, so an absent key keeps the struct's default.
  settings.enableLog = Flag(*json, "enableLog", settings.enableLog);
  settings.hackCoin = Flag(*json, "hackCoin", settings.hackCoin);
  settings.unlockAll = Flag(*json, "unlockAll", settings.unlockAll);
  return settings;
}

// Every mode other than MixChar uses the normal list.
const std::vector<std::string>& SongListSettings::ListFor(GameMode mode) const {
  return mode == GameMode::MixChar ? listSongMixModeName : listSongName;
}

// Ids are tried before digits, so a song whose id is "2" is found by name even when it stands at
// index 0.
std::optional<int> SongListSettings::IndexOf(const std::string& song, GameMode mode) const {
  const auto& list = ListFor(mode);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == song) return static_cast<int>(i);
  }
  int index = 0;
  const char* end = song.data() + song.size();
  const auto [ptr, ec] = std::from_chars(song.data(), end, index);
  // The whole text must be a number within the list: "3a" stops early, an empty text or a too
  // large number sets an error, and "-1" parses but is out of range.
  if (ec == std::errc{} && ptr == end && index >= 0 && index < static_cast<int>(list.size())) {
    return index;
  }
  return std::nullopt;
}

std::optional<std::string> SongListSettings::SongId(int index, GameMode mode) const {
  const auto& list = ListFor(mode);
  if (index < 0 || index >= static_cast<int>(list.size())) return std::nullopt;
  return list[static_cast<std::size_t>(index)];
}

// A bad index and a failed parse are both logged here before the empty result is returned.
std::optional<InGameSongData> SongListSettings::LoadSongInGamePlay(engine::AssetDatabase& assets,
                                                                   engine::Logger& log, int index,
                                                                   GameMode mode) const {
  const auto id = SongId(index, mode);
  if (!id) {
    log.Error("No song " + std::to_string(index) + " in the song list");
    return std::nullopt;
  }
  const std::string path = "InGameSongData/" + *id;
  const auto json = assets.LoadJson(path);
  if (!json) return std::nullopt;
  std::string error;
  auto song = InGameSongData::FromJson(*json, path, error);
  if (!song) log.Error(error);
  return song;
}

// Takes no logger, so a bad index or a failed parse gives an empty result without a message from
// here.
std::optional<SongLabels> SongListSettings::Labels(engine::AssetDatabase& assets, int index,
                                                   GameMode mode) const {
  const auto id = SongId(index, mode);
  if (!id) return std::nullopt;
  const std::string path = "InUISongData/" + *id;
  const auto json = assets.LoadJson(path);
  if (!json) return std::nullopt;
  std::string error;
  const auto ui = InUISongData::FromJson(*json, path, error);
  if (!ui) return std::nullopt;
  return SongLabels{ui->nameRapper, ui->nameSong, *id};
}

}  // namespace game
