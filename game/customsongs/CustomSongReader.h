#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "customsongs/CustomSong.h"

namespace engine {
class AssetDatabase;
}

namespace game {

// Reads the player's song folders. A song is a folder `<songs>/<id>/` holding
//   song.json                    title, singer, opponent, bpm, speed, sectionTime,
//                                accuracyOpponent, price (0)
//   easy.json normal.json hard.json   charts in the game's chart format; a missing one is not
//                                offered, one that does not read is a problem
//   music.* voice.*              the two tracks, OGG, FLAC or WAV (.ogg, .flac, .wav)
// Nothing here throws or stops the game: every fault becomes a problem of its song.
class CustomSongReader {
 public:
  // The asset folder under which the game sees the songs folder ("customsongs/<id>/music.ogg").
  static constexpr const char* kAssetFolder = "customsongs";
  static constexpr const char* kRecordFile = "song.json";
  static constexpr const char* kChartFiles[CustomSong::kDifficulties] = {"easy.json", "normal.json",
                                                                         "hard.json"};
  static constexpr const char* kTrackExtensions[] = {".ogg", ".flac", ".wav"};

  // Whether a name is one of the shipped characters an opponent may be.
  using CharacterCheck = std::function<bool(const std::string& name)>;
  // Whether an id is taken by a shipped song (its id or title), whose keys it would share.
  using ShippedSongCheck = std::function<bool(const std::string& id)>;

  CharacterCheck isCharacter;      // unset: every opponent name is accepted
  ShippedSongCheck isShippedSong;  // unset: no id is taken

  // A reader that checks against the game's content: an opponent is a character with its
  // skeleton, icons and portrait; an id is taken by a menu record's file name or title. The
  // database must outlive the reader.
  static CustomSongReader ForContent(const engine::AssetDatabase& assets);

  // The song in `folder`, whose id is the folder's name; `songsRoot` is the folder it must stay
  // inside (through links too).
  CustomSong Read(const std::filesystem::path& folder,
                  const std::filesystem::path& songsRoot) const;
  // Every folder of `songsRoot`, by id; none when the folder does not exist.
  std::vector<CustomSong> Scan(const std::filesystem::path& songsRoot) const;

 private:
  void ReadRecord(CustomSong& song) const;
  void ReadCharts(CustomSong& song) const;
  void ReadTracks(CustomSong& song) const;
};

}  // namespace game
