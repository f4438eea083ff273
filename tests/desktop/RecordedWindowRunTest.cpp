// A match played in a real window (SDL's offscreen video driver) by a script whose keys and
// touches are pushed as SDL events, recorded with --record-input as a player's session is, then
// replayed headless: the replay ends with the same result line. The window's frames come as fast as
// the machine draws them, the headless ones at a fixed 1/60 s, so the match clock's times carry it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Taps, a hold to its end and one let go early, a note left alone and a touch of an empty lane,
// with lane keys, fingers and the mouse on the lane buttons (canvas points from the top left).
// The last note comes after both sides' last spawn.
constexpr const char* kChart = R"({"song":{"bpm":120,"speed":1.0,"needsVoices":true,"notes":[
 {"mustHitSection":true,"sectionNotes":[[1000,0,0],[1500,1,0],[2000,2,400],[2800,3,0],[3600,1,600],
  [4600,0,0]]},
 {"mustHitSection":false,"sectionNotes":[[2400,0,0],[3000,1,0]]}]}})";
constexpr const char* kTyped = "Typed text longer than one SDL text event holds: Zoë";
constexpr const char* kPlay = R"({"song": 1.0, "key": "D", "down": true}
{"song": 1.1, "key": "D", "down": false}
{"song": 2.0, "key": "J", "down": true}
{"song": 2.5, "key": "J", "down": false}
{"song": 2.8, "pointer": [1170, 930], "down": true, "finger": -1}
{"song": 2.85, "pointer": [1170, 930], "down": false, "finger": -1}
{"song": 3.2, "pointer": [750, 930], "down": true}
{"song": 3.3, "pointer": [750, 930], "down": false}
{"song": 3.6, "pointer": [890, 930], "down": true, "finger": 2}
{"song": 3.9, "pointer": [890, 930], "down": false, "finger": 2}
{"song": 4.6, "key": "Left", "down": true}
{"song": 4.65, "key": "Left", "down": false}
)";

TEST(RecordedWindowRunTest, AWindowSessionReplaysHeadlessToTheSameResult) {
  const fs::path folder =
      fs::temp_directory_path() / ("singback-recorded-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "chart.json") << kChart;
  std::ofstream(folder / "play.jsonl") << "{\"song\": 0.5, \"type\": \"" << kTyped << "\"}\n"
                                       << kPlay;
  const std::string match =
      " --seed 5 --song Tutorial --chart '" + (folder / "chart.json").string() + "' --data-dir '";
  const std::string window =
      "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
      std::string(SINGBACK_EXE) + "'" + match + (folder / "window").string() + "' --input '" +
      (folder / "play.jsonl").string() + "' --record-input '" +
      (folder / "recorded.jsonl").string() + "' >'" + (folder / "window.txt").string() + "' 2>'" +
      (folder / "window-log.txt").string() + "'";
  ASSERT_EQ(std::system(window.c_str()), 0) << "see " << (folder / "window-log.txt");
  const std::string replay = "'" + std::string(SINGBACK_EXE) + "' --headless" + match +
                             (folder / "replay").string() + "' --input '" +
                             (folder / "recorded.jsonl").string() + "' >'" +
                             (folder / "replay.txt").string() + "' 2>/dev/null";
  ASSERT_EQ(std::system(replay.c_str()), 0);

  const std::string played = ReadText(folder / "window.txt");
  const auto result = nlohmann::json::parse(played, nullptr, false);
  ASSERT_TRUE(result.is_object()) << played;
  EXPECT_EQ(result["misses"], 2);  // the note left alone and the empty lane
  EXPECT_GT(result["score"].get<int>(), 0);
  // The same line but for the events run: the recording holds the typed text in two pieces.
  auto replayed = nlohmann::json::parse(ReadText(folder / "replay.txt"), nullptr, false);
  ASSERT_TRUE(replayed.is_object());
  EXPECT_EQ(replayed["events"], result["events"].get<int>() + 1);
  replayed["events"] = result["events"];
  EXPECT_EQ(replayed, result);
  // Every press and release reached the game through the window and was recorded, and the text
  // too, in the pieces the window's text events carried.
  const std::string recorded = ReadText(folder / "recorded.jsonl");
  std::istringstream lines(recorded);
  std::string line;
  std::string typed;
  int presses = 0;
  while (std::getline(lines, line)) {
    if (line.starts_with("#")) continue;
    const auto event = nlohmann::json::parse(line);
    if (event.contains("type")) {
      typed += event["type"].get<std::string>();
    } else {
      ++presses;
    }
  }
  EXPECT_EQ(presses, 12);
  EXPECT_EQ(typed, kTyped);
  if (!HasFailure()) fs::remove_all(folder);
}

}  // namespace
