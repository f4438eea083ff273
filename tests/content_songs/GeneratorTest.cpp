// The song generator's own reports and records agree with what is committed and built.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <memory>

#include "ContentFiles.h"

#ifdef SONGGEN_EXE

namespace content_test {
namespace {

const std::filesystem::path kSongs = std::filesystem::path(SINGBACK_SOURCE_DIR) / "content/songs";

// Returns what the generator writes to standard output, and an empty string if the pipe cannot be
// opened. Its error output is discarded and its exit status is not looked at, so a failed run
// shows only through missing or unparsable results.
std::string RunSonggen(const std::string& arguments) {
  const std::string command = std::string(SONGGEN_EXE) + " " + arguments + " 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  if (!pipe) return out;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) out.append(buffer, n);
  return out;
}

// A missing or malformed file gives a discarded value instead of an exception, so the comparison
// below can go on to the other records.
nlohmann::json ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

// A description edited without rewriting the records would leave sectionTime or maxPvPScore
// describing a chart that no longer exists.
TEST(SongGenerator, CommittedRecordsAreWhatTheGeneratorWrites) {
  // The process id keeps test processes running at the same time from writing into, or removing,
  // each other's records.
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("songgen-records-" + std::to_string(getpid()));
  RunSonggen("--songs " + kSongs.string() + " --records " + out.string());
  const std::filesystem::path committed = std::filesystem::path(SINGBACK_SOURCE_DIR) / "content";
  int compared = 0;
  for (const char* folder : {"InUISongData", "InGameSongData", "InGameSongDataMixChar"}) {
    // A folder the generator did not write is skipped here; the count at the end is what notices
    // records that are absent.
    if (!std::filesystem::exists(out / folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(out / folder)) {
      const auto name = entry.path().filename();
      // Parsed values are compared, so whitespace and the order of object keys make no difference.
      EXPECT_EQ(ReadFile(entry.path()), ReadFile(committed / folder / name))
          << folder << "/" << name.string() << " is out of date: rerun songgen --records content";
      ++compared;
    }
  }
  std::filesystem::remove_all(out);
  // Each listed id accounts for two records, so 10 ids need 20 comparisons. Without this check a
  // run that wrote nothing would pass, since the loop would have nothing to compare.
  EXPECT_EQ(compared, static_cast<int>(2 * AllSongIds().size()));
}

TEST(SongGenerator, SummaryCountsTheNotesOfTheBuiltCharts) {
  const nlohmann::json summary = nlohmann::json::parse(
      RunSonggen("--songs " + kSongs.string() + " --summary"), nullptr, false);
  // Output that does not parse is a discarded value, not an array, so the test stops here before
  // the at() calls below.
  ASSERT_TRUE(summary.is_array());
  ASSERT_EQ(summary.size(), AllSongIds().size());
  for (const auto& song : summary) {
    const std::string id = song.at("id").get<std::string>();
    const nlohmann::json record = MatchRecord(id);
    // Pairs the summary's name for a difficulty with the record's key for its chart path; the
    // normal chart sits under plain "data".
    const std::vector<std::pair<const char*, const char*>> charts = {
        {"easy", "dataEasy"}, {"normal", "data"}, {"hard", "dataHard"}};
    for (const auto& [difficulty, key] : charts) {
      int player = 0;
      int opponent = 0;
      for (const SidedNote& n : ReadNotes(LoadJson(record.at(key).get<std::string>()))) {
        (n.player ? player : opponent) += 1;
      }
      const nlohmann::json& counts = song.at("charts").at(difficulty);
      EXPECT_EQ(counts.at("playerNotes").get<int>(), player) << id << " " << difficulty;
      EXPECT_EQ(counts.at("opponentNotes").get<int>(), opponent) << id << " " << difficulty;
    }
  }
}

}  // namespace
}  // namespace content_test

#endif
