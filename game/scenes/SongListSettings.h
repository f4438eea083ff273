#pragma once

#include <optional>
#include <string>
#include <vector>

#include "charts/InGameSongData.h"
#include "match/GameMode.h"
#include "match/SongLabels.h"

namespace engine {
class AssetDatabase;
class Logger;
}  // namespace engine

namespace game {

// The song lists and debug switches of "settings/LoadListSong", and the records they name,
// read for the scene until the song catalog component takes this over.
class SongListSettings {
 public:
  static constexpr const char* kPath = "settings/LoadListSong";

  std::vector<std::string> listSongName;
  std::vector<std::string> listSongMixModeName;
  bool enableLog = true;
  bool hackCoin = false;
  bool unlockAll = false;

  // Nothing, with the reason logged, when the file is missing or malformed.
  static std::optional<SongListSettings> Load(engine::AssetDatabase& assets, engine::Logger& log);

  const std::vector<std::string>& ListFor(GameMode mode) const;
  // The index of `song` (a song id, or an index written as digits) in the mode's list.
  std::optional<int> IndexOf(const std::string& song, GameMode mode) const;
  std::optional<std::string> SongId(int index, GameMode mode) const;
  // The gameplay record of the song, or nothing with the reason logged.
  std::optional<InGameSongData> LoadSongInGamePlay(engine::AssetDatabase& assets,
                                                   engine::Logger& log, int index,
                                                   GameMode mode) const;
  std::optional<SongLabels> Labels(engine::AssetDatabase& assets, int index, GameMode mode) const;
};

}  // namespace game
