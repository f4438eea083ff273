#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace artgen {

// What the song records ask of the art: every "sprites/..." and "characters/..." path they name,
// and the skins each opponent skeleton must carry for mixed-character songs (their "charOrder").
struct ArtReferences {
  std::set<std::string> paths;
  std::map<std::string, std::vector<std::string>> skeletonSkins;  // skeleton path -> skin names
  std::vector<std::string> records;                               // files read, for the log
  // Mixed-character songs: song id -> the opponents' skin names in the order they sing.
  std::map<std::string, std::vector<std::string>> mixCast;
};

class RecordScanner {
 public:
  // Reads <content>/InUISongData, InGameSongData and InGameSongDataMixChar; folders that do not
  // exist yet are skipped. Throws std::runtime_error naming the file of a record that is not
  // JSON.
  static ArtReferences Scan(const std::filesystem::path& contentDir);
};

}  // namespace artgen
