/*
 * Turns a folder on disk into a CustomSong and records what is wrong with it as problems of that
 * song. Scan lists the folders and hands them to Read, which checks the folder's name, place and
 * id and returns early when one is refused. After that the record, charts and tracks are read
 * independently into the same song, so one pass gathers the problems of all three. The song's
 * files are checked to lie inside its folder, with links resolved, before they are opened.
 */
#include "customsongs/CustomSongReader.h"

#include <sndfile.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "assets/AssetDatabase.h"
#include "assets/AssetPath.h"
#include "charts/ChartReader.h"
#include "core/Logger.h"

namespace game {

namespace {

// Record and charts are small; a bigger file is a mistake, not a song.
constexpr std::uintmax_t kMaxTextBytes = 64u * 1024u * 1024u;

// Both paths are resolved through links and compared part by part, not as strings: with root
// /songs/a, the file /songs/ab/x differs at "ab" and is outside. The root itself counts as inside,
// and a path that cannot be resolved counts as outside.
bool Inside(const std::filesystem::path& file, const std::filesystem::path& root) {
  std::error_code error;
  const auto real = std::filesystem::weakly_canonical(file, error);
  if (error) return false;
  const auto base = std::filesystem::weakly_canonical(root, error);
  if (error) return false;
  return std::mismatch(base.begin(), base.end(), real.begin(), real.end()).first == base.end();
}

// The text of a file of the song, or a problem.
bool ReadText(CustomSong& song, const std::string& name, std::string& text) {
  const auto file = song.folder / name;
  std::error_code error;
  if (!Inside(file, song.folder)) {
    song.problems.push_back({name, "", "leads outside the song's folder"});
    return false;
  }
  const auto size = std::filesystem::file_size(file, error);
  if (error || !std::filesystem::is_regular_file(file, error)) {
    song.problems.push_back({name, "", "cannot be read"});
    return false;
  }
  if (size > kMaxTextBytes) {
    song.problems.push_back({name, "", "is larger than 64 MiB"});
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // A file that did not open shows up here. An empty file passes: inserting nothing marks only
  // buffer as failed, so the caller gets an empty text and judges it.
  if (!in || in.bad()) {
    song.problems.push_back({name, "", "cannot be read"});
    return false;
  }
  text = std::move(buffer).str();
  return true;
}

// Where in a chart a reading failure lies, from the reader's reason.
std::string ChartPath(const std::string& reason) {
  if (reason.find("is not JSON") != std::string::npos) return "";
  const std::string marker = "in section ";
  // What follows the marker goes between the brackets as it is: a reason ending in "in section 3"
  // gives song.notes[3].sectionNotes.
  if (const auto at = reason.find(marker); at != std::string::npos) {
    return "song.notes[" + reason.substr(at + marker.size()) + "].sectionNotes";
  }
  return "song.notes";
}

}  // namespace

CustomSongReader CustomSongReader::ForContent(const engine::AssetDatabase& assets) {
  CustomSongReader reader;
  reader.isCharacter = [&assets](const std::string& name) {
    // The name becomes part of file paths, so one with a slash is refused before it can point into
    // another folder.
    if (name.find('/') != std::string::npos) return false;
    for (const std::string& path :
         {"characters/" + name + ".skeleton.json", "sprites/icons/" + name + ".sprite.json",
          "sprites/icons/" + name + "_hurt.sprite.json",
          "sprites/portraits/" + name + ".sprite.json"}) {
      if (!assets.Exists(path, {})) return false;
    }
    return true;
  };
  reader.isShippedSong = [&assets](const std::string& id) {
    std::error_code error;
    const auto records = assets.ContentRoot() / "InUISongData";
    // With the error argument, a missing records folder gives an empty loop and no id is taken. A
    // record that does not parse comes back as no object and is passed over.
    for (const auto& entry : std::filesystem::directory_iterator(records, error)) {
      if (entry.path().extension() != ".json") continue;
      if (entry.path().stem() == id) return true;
      std::ifstream in(entry.path());
      const auto json = nlohmann::json::parse(in, nullptr, false);
      if (json.is_object() && json.value("nameSong", std::string()) == id) return true;
    }
    return false;
  };
  return reader;
}

CustomSong CustomSongReader::Read(const std::filesystem::path& folder,
                                  const std::filesystem::path& songsRoot) const {
  CustomSong song;
  song.folder = folder;
  song.id = folder.filename().string();
  // The id becomes one level of the asset paths built in CustomSongRecords, so it must be a single
  // folder name.
  if (const auto refusal = engine::CheckAssetPath(song.id);
      refusal || song.id.empty() || song.id == "." || song.id == ".." ||
      song.id.find('/') != std::string::npos) {
    song.problems.push_back({"", "", "the folder's name \"" + song.id + "\" is not a plain name"});
    return song;
  }
  if (!Inside(folder, songsRoot)) {
    song.problems.push_back({"", "", "the folder leads outside the songs folder"});
    return song;
  }
  if (isShippedSong && isShippedSong(song.id)) {
    song.problems.push_back(
        {"", "", "the id \"" + song.id + "\" is taken by a song of the game; rename the folder"});
    return song;
  }
  ReadRecord(song);
  ReadCharts(song);
  ReadTracks(song);
  return song;
}

void CustomSongReader::ReadRecord(CustomSong& song) const {
  std::string text;
  if (!ReadText(song, kRecordFile, text)) return;
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    song.problems.push_back({kRecordFile, "", "is not JSON"});
    return;
  }
  if (!json.is_object()) {
    song.problems.push_back({kRecordFile, "(root)", "expected an object"});
    return;
  }
  const auto problem = [&](const char* key, std::string reason) {
    song.problems.push_back({kRecordFile, key, std::move(reason)});
  };
  // This helper and the two after it write to out only when the value is valid; otherwise the
  // field keeps what it had, one problem is added and reading goes on with the next key.
  const auto text_ = [&](const char* key, std::string& out) {
    const auto it = json.find(key);
    if (it == json.end()) return problem(key, "missing");
    if (!it->is_string() || it->get<std::string>().empty()) {
      return problem(key, "expected a text that is not empty");
    }
    out = it->get<std::string>();
  };
  const auto positive = [&](const char* key, double& out) {
    const auto it = json.find(key);
    if (it == json.end()) return problem(key, "missing");
    if (!it->is_number() || !(it->get<double>() > 0.0)) {
      return problem(key, "expected a number above 0");
    }
    out = it->get<double>();
  };
  const auto integer = [&](const char* key, int low, int high, int& out) {
    const auto it = json.find(key);
    if (it == json.end()) return problem(key, "missing");
    // A number written as 100.0 parses as floating point and is refused. The bounds are tested in
    // 64 bits, before the value is narrowed to int.
    if (!it->is_number_integer() || it->get<std::int64_t>() < low ||
        it->get<std::int64_t>() > high) {
      return problem(key, "expected a whole number from " + std::to_string(low) + " to " +
                              std::to_string(high));
    }
    out = it->get<int>();
  };
  text_("title", song.title);
  text_("singer", song.singer);
  text_("opponent", song.opponent);
  // An opponent that text_ rejected is still empty and has its problem already.
  if (!song.opponent.empty() && isCharacter && !isCharacter(song.opponent)) {
    problem("opponent", "\"" + song.opponent + "\" is not a character of the game");
  }
  positive("bpm", song.bpm);
  positive("speed", song.speed);
  double sectionTime = 0.0;
  positive("sectionTime", sectionTime);
  song.sectionTime = static_cast<float>(sectionTime);
  integer("accuracyOpponent", 0, 100, song.accuracyOpponent);
  int price = 0;
  // The range 0 to 0 admits only the price 0, and the key must still be present. The value is not
  // kept.
  integer("price", 0, 0, price);
}

void CustomSongReader::ReadCharts(CustomSong& song) const {
  engine::Logger quiet;
  quiet.SetEcho(false);
  ChartReader reader;
  ChartSchedule schedule;
  bool any = false;
  for (int d = 0; d < CustomSong::kDifficulties; ++d) {
    const std::string name = kChartFiles[d];
    std::error_code error;
    // The link itself is examined, not its target, so a link to nothing counts as present and
    // becomes a problem instead of a chart silently not offered.
    if (!std::filesystem::exists(std::filesystem::symlink_status(song.folder / name, error))) {
      continue;  // not offered
    }
    // Set before the chart is judged, so a faulty one does not also bring the "no chart" problem.
    any = true;
    std::string text;
    if (!ReadText(song, name, text)) continue;
    if (!reader.Read(name, text, schedule, quiet)) {
      // The reader names the chart first; the problem already carries the file.
      std::string reason = reader.LastError();
      const std::string named = "chart \"" + name + "\" ";
      if (reason.starts_with(named)) reason = reason.substr(named.size());
      song.problems.push_back({name, ChartPath(reason), reason});
      continue;
    }
    if (schedule.dataSongListAfter.empty()) {
      song.problems.push_back({name, "song.notes", "has no note for the player"});
      continue;
    }
    // Reached only by a chart that passed the checks above, so charts[d] and playerNotes[d] are
    // filled together or not at all.
    song.charts[d] = name;
    song.playerNotes[d] = static_cast<int>(schedule.dataSongListAfter.size());
  }
  if (!any) {
    song.problems.push_back({"", "", "no chart: easy.json, normal.json or hard.json"});
  }
}

void CustomSongReader::ReadTracks(CustomSong& song) const {
  // The first extension present decides, in the order .ogg, .flac, .wav: if music.ogg is broken,
  // music.wav is not tried. On failure out stays as it was and the length is 0.
  const auto track = [&](const char* stem, std::string& out) {
    for (const char* extension : kTrackExtensions) {
      const std::string name = std::string(stem) + extension;
      std::error_code error;
      if (!std::filesystem::exists(std::filesystem::symlink_status(song.folder / name, error))) {
        continue;
      }
      if (!Inside(song.folder / name, song.folder)) {
        song.problems.push_back({name, "", "leads outside the song's folder"});
        return 0.0;
      }
      SF_INFO info{};
      SNDFILE* file = sf_open((song.folder / name).c_str(), SFM_READ, &info);
      if (file == nullptr) {
        song.problems.push_back(
            {name, "", std::string("cannot be decoded (") + sf_strerror(nullptr) + ")"});
        return 0.0;
      }
      sf_close(file);
      if (info.samplerate <= 0 || info.frames <= 0) {
        song.problems.push_back({name, "", "holds no sound"});
        return 0.0;
      }
      out = name;
      // The cast keeps fractions of a second: 66150 frames at 44100 Hz give 1.5.
      return static_cast<double>(info.frames) / info.samplerate;
    }
    song.problems.push_back(
        {std::string(stem) + ".ogg", "", "missing (also looked for .flac and .wav)"});
    return 0.0;
  };
  song.lengthSeconds = track("music", song.music);
  track("voice", song.voice);
}

std::vector<CustomSong> CustomSongReader::Scan(const std::filesystem::path& songsRoot) const {
  std::vector<CustomSong> songs;
  std::error_code error;
  if (!std::filesystem::is_directory(songsRoot, error)) return songs;
  std::vector<std::filesystem::path> folders;
  // The error argument covers only opening the folder; stepping to the next entry in a range-for
  // can still throw.
  try {
    for (const auto& entry : std::filesystem::directory_iterator(songsRoot, error)) {
      std::error_code kind;
      // Links to folders count too; Read refuses those that lead outside.
      if (entry.is_directory(kind)) folders.push_back(entry.path());
    }
  } catch (const std::filesystem::filesystem_error&) {
    // A folder that changes or turns unreadable while listed: the songs seen so far count.
  }
  std::sort(folders.begin(), folders.end());
  for (const auto& folder : folders) songs.push_back(Read(folder, songsRoot));
  return songs;
}

}  // namespace game
