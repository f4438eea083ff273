#pragma once

// Player song folders for the tests: the example songgen writes (sound), and a table of broken
// ones, each made from a copy of it by one change, with the reason the game gives.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace songfolders {

namespace fs = std::filesystem;

// The example folder built by the custom_song_example target.
inline const fs::path kExample = fs::path(SINGBACK_BINARY_DIR) / "custom-song-example" / "NightBus";
inline constexpr const char* kExampleId = "NightBus";

inline void Write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A copy of the example as songs/<id>.
inline fs::path CopyExample(const fs::path& songs, const std::string& id) {
  fs::create_directories(songs);
  fs::copy(kExample, songs / id, fs::copy_options::recursive);
  return songs / id;
}

// The example's record with one value replaced (JSON text).
inline void SetRecordValue(const fs::path& folder, const std::string& key,
                           const std::string& json) {
  std::ifstream in(folder / "song.json");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto at = text.find("\"" + key + "\":");
  const auto end = text.find_first_of(",\n}", at);
  text.replace(at, end - at, "\"" + key + "\": " + json);
  Write(folder / "song.json", text);
}

struct BrokenCase {
  std::string id;
  std::function<void(const fs::path& folder, const fs::path& outside)> damage;
  // What the reason says: the file, the JSON path and the problem, as the player reads it.
  std::string reason;
};

inline std::vector<BrokenCase> BrokenCases() {
  return {
      {"UnreadableRecord", [](const fs::path& f, const fs::path&) { Write(f / "song.json", "{"); },
       "song.json: is not JSON"},
      {"NoRecord", [](const fs::path& f, const fs::path&) { fs::remove(f / "song.json"); },
       "song.json: cannot be read"},
      {"WrongBpm", [](const fs::path& f, const fs::path&) { SetRecordValue(f, "bpm", "\"fast\""); },
       "song.json: bpm: expected a number above 0"},
      {"UnknownOpponent",
       [](const fs::path& f, const fs::path&) { SetRecordValue(f, "opponent", "\"nobody\""); },
       "song.json: opponent: \"nobody\" is not a character of the game"},
      {"Priced", [](const fs::path& f, const fs::path&) { SetRecordValue(f, "price", "300"); },
       "song.json: price: expected a whole number from 0 to 0"},
      {"ChartWithoutNotes",
       [](const fs::path& f, const fs::path&) { Write(f / "normal.json", R"({"song":{}})"); },
       "normal.json: song.notes: has no \"notes\" array in its \"song\" object"},
      {"ChartWithoutSectionNotes",
       [](const fs::path& f, const fs::path&) {
         Write(f / "hard.json", R"({"song":{"notes":[{"mustHitSection":true}]}})");
       },
       "hard.json: song.notes[0].sectionNotes: has no \"sectionNotes\" array in section 0"},
      {"NoVoice", [](const fs::path& f, const fs::path&) { fs::remove(f / "voice.ogg"); },
       "voice.ogg: missing (also looked for .flac and .wav)"},
      {"MusicNotAudio",
       [](const fs::path& f, const fs::path&) { Write(f / "music.ogg", "not a sound"); },
       "music.ogg: cannot be decoded"},
      // A folder whose id is a shipped song's would share that song's best score.
      {"Lovely", [](const fs::path&, const fs::path&) {},
       "the id \"Lovely\" is taken by a song of the game; rename the folder"},
      // A link that leaves the songs folder: the song is not read from there.
      {"LeavesTheFolder",
       [](const fs::path& f, const fs::path& outside) {
         fs::remove_all(f);
         fs::create_directory_symlink(outside, f);
       },
       "the folder leads outside the songs folder"},
  };
}

// A data folder of its own with songs/ holding the example and every broken case.
class SongsFolder {
 public:
  explicit SongsFolder(const std::string& tag)
      : root_(fs::temp_directory_path() /
              ("singback-songs-" + std::to_string(getpid()) + "-" + tag)) {
    fs::remove_all(root_);
    fs::create_directories(root_ / "songs");
    // A sound song outside the songs folder, for the link that leads out.
    fs::copy(kExample, root_ / "outside", fs::copy_options::recursive);
  }
  ~SongsFolder() { fs::remove_all(root_); }
  SongsFolder(const SongsFolder&) = delete;
  SongsFolder& operator=(const SongsFolder&) = delete;

  const fs::path& Data() const { return root_; }
  fs::path Songs() const { return root_ / "songs"; }
  fs::path Add(const std::string& id) { return CopyExample(Songs(), id); }
  fs::path AddBroken(const BrokenCase& c) {
    const fs::path folder = Add(c.id);
    c.damage(folder, root_ / "outside");
    return folder;
  }
  void AddAllBroken() {
    for (const BrokenCase& c : BrokenCases()) AddBroken(c);
  }

 private:
  fs::path root_;
};

}  // namespace songfolders
