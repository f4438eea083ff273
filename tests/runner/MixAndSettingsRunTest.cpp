// The real executable through the mix mode and the settings, headless: a mixed-character song
// unlocked with a rewarded video from the home screen and won; a lane rebound in the settings
// and played with its new key in the next launch.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameRun.h"
#include "RunnerDataDir.h"
#include "core/Logger.h"
#include "prefs/SqlitePreferenceStore.h"

namespace runnertest {
namespace {

std::string Game(const std::string& args, const DataDir& data) {
  return std::string("'") + SINGBACK_GAME + "' --headless --data-dir '" + data.Path() + "' " + args;
}

std::string Write(const DataDir& data, const std::string& name, const std::string& text) {
  std::ofstream(data / name) << text;
  return (data / name).string();
}

// A player who has been here before: consent given, the first song behind them.
void ReturningPlayer(const DataDir& data) {
  engine::Logger log;
  log.SetEcho(false);
  auto store = engine::SqlitePreferenceStore::Open(data.Path(), log);
  store->SetInt("showGDPR", 1);
  store->SetInt("agreeGDPR", 1);
  store->SetInt("firsttime", 1);
}

std::string Stored(const DataDir& data, const std::string& key) {
  engine::Logger log;
  log.SetEcho(false);
  return engine::SqlitePreferenceStore::Open(data.Path(), log)->GetString(key);
}

nlohmann::json Result(const GameRun& run) {
  return nlohmann::json::parse(run.out, nullptr, false);
}

TEST(MixAndSettingsRunTest, AMixSongUnlockedWithAVideoFromHomeIsPlayedAndWon) {
  const DataDir data("mix");
  ReturningPlayer(data);
  // The start-up bar, the app-open ad closed, the home screen's mix tile and its transition, the
  // list after its fade, then the second song's video: its reward starts the match, which
  // auto-play wins, and the video is closed over it.
  const std::string script = Write(data, "mix.jsonl", R"({"at": 15, "click": "adCloseButton"}
{"at": 16, "click": "mixButton"}
{"at": 21, "click": "PlayBtn.1"}
{"at": 37, "click": "adCloseButton"}
)");
  const GameRun run =
      GameRun::Of(Game("--autoplay --quit-after 150 --input '" + script + "'", data));
  ASSERT_EQ(run.status, 0) << run.out;
  const auto result = Result(run);
  ASSERT_TRUE(result.is_object()) << run.out;
  EXPECT_EQ(result["mode"], "mix");
  EXPECT_EQ(result["song"], "Mix_RelayRiot");
  EXPECT_EQ(result["outcome"], "win");
  EXPECT_EQ(result["misses"], 0);
  EXPECT_GT(result["score"].get<int>(), 0);
  EXPECT_EQ(Stored(data, "statusSongMixModeOfRelay Riot"), "unlock");
  EXPECT_EQ(Stored(data, "statusSongMixModeOfTriple Threat"), "");
}

TEST(MixAndSettingsRunTest, ALaneReboundInTheSettingsIsPlayedWithItsNewKey) {
  const DataDir data("keys");
  ReturningPlayer(data);
  const std::string settings = Write(data, "settings.jsonl", R"({"at": 15, "click": "adCloseButton"}
{"at": 16, "click": "settingButton"}
{"at": 17, "click": "laneKeyButtons.0"}
{"at": 17.5, "key": "A", "down": true}
{"at": 17.6, "key": "A", "down": false}
{"at": 18, "click": "settingsCloseButton"}
{"at": 18.5, "quit": true}
)");
  const GameRun bound = GameRun::Of(Game("--input '" + settings + "'", data));
  ASSERT_EQ(bound.status, 0) << bound.out;
  EXPECT_EQ(Stored(data, "LANE_KEY_0_0"), "A");

  // Two notes on lane 0 played with A, one on lane 1 with F; D, free now, plays nothing.
  const std::string chart = Write(
      data, "chart.json",
      R"({"song":{"speed":1,"notes":[{"mustHitSection":true,"sectionNotes":[[1000,0,0],[2000,0,0],[3000,1,0]]}]}})");
  const std::string play = Write(data, "play.jsonl", R"({"song": 1.0, "key": "A", "down": true}
{"song": 1.05, "key": "A", "down": false}
{"song": 1.5, "key": "D", "down": true}
{"song": 1.55, "key": "D", "down": false}
{"song": 2.0, "key": "A", "down": true}
{"song": 2.05, "key": "A", "down": false}
{"song": 3.0, "key": "F", "down": true}
{"song": 3.05, "key": "F", "down": false}
)");
  const GameRun run =
      GameRun::Of(Game("--song Tutorial --chart '" + chart + "' --input '" + play + "'", data));
  ASSERT_EQ(run.status, 0) << run.out;
  const auto result = Result(run);
  ASSERT_TRUE(result.is_object()) << run.out;
  EXPECT_EQ(result["score"], 30);
  EXPECT_EQ(result["misses"], 0);
  EXPECT_EQ(result["outcome"], "win");
}

}  // namespace
}  // namespace runnertest
