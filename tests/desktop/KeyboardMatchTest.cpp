// A short match played in a real window (SDL's offscreen video driver, the dummy sound card) by
// a script whose lane keys reach the game as real SDL key events at the notes' times, two holds
// on different lanes overlapping: no miss, and the score of every head and hold.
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

// Holds on the left (1.0-1.8 s) and right (1.4-2.2 s) lanes overlap; taps on down and up come
// while both are held; a last tap on the left. The opponent sings after the player.
constexpr const char* kChart = R"({"song":{"bpm":120,"speed":1.6,"needsVoices":true,"notes":[
 {"mustHitSection":true,"sectionNotes":[[1000,0,800],[1400,3,800],[1600,1,0],[1900,2,0],
  [2800,0,0]]},
 {"mustHitSection":false,"sectionNotes":[[3400,1,0]]}]}})";
// Keys go down at each note's time and up after its hold has passed its button.
constexpr const char* kPlay = R"({"song": 1.0, "key": "D", "down": true}
{"song": 1.4, "key": "Right", "down": true}
{"song": 1.6, "key": "F", "down": true}
{"song": 1.65, "key": "F", "down": false}
{"song": 1.9, "key": "J", "down": true}
{"song": 1.95, "key": "J", "down": false}
{"song": 2.1, "key": "D", "down": false}
{"song": 2.5, "key": "Right", "down": false}
{"song": 2.8, "key": "D", "down": true}
{"song": 2.85, "key": "D", "down": false}
)";

TEST(KeyboardMatchTest, LaneKeysPlayTapsAndTwoOverlappingHoldsInAWindowWithoutAMiss) {
  const fs::path folder =
      fs::temp_directory_path() / ("singback-keyboard-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "chart.json") << kChart;
  std::ofstream(folder / "play.jsonl") << kPlay;
  const std::string command =
      "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
      std::string(SINGBACK_EXE) + "' --seed 3 --song Tutorial --chart '" +
      (folder / "chart.json").string() + "' --data-dir '" + (folder / "data").string() +
      "' --input '" + (folder / "play.jsonl").string() + "' >'" + (folder / "out.txt").string() +
      "' 2>'" + (folder / "log.txt").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (folder / "log.txt");
  std::ifstream in(folder / "out.txt");
  std::stringstream out;
  out << in.rdbuf();
  const auto result = nlohmann::json::parse(out.str(), nullptr, false);
  ASSERT_TRUE(result.is_object()) << out.str();
  EXPECT_EQ(result["outcome"], "win");
  EXPECT_EQ(result["misses"], 0);
  // Five heads and two holds held to their ends, ten points each.
  EXPECT_EQ(result["score"], 70);
  fs::remove_all(folder);
}

}  // namespace
