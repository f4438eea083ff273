// The PvP lobby through the real executable, headless, by input scripts over launches that share
// one data folder: a search, the match it opens, the result in the store and the record.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "../runner/GameRun.h"
#include "../runner/RunnerDataDir.h"

namespace {

using runnertest::DataDir;
using runnertest::GameRun;

std::string Game(const DataDir& data, const std::string& args) {
  return std::string("'") + SINGBACK_GAME + "' --headless --seed 5 --data-dir '" + data.Path() +
         "' " + args;
}

GameRun Scripted(const DataDir& data, const std::string& name, const std::string& script,
                 const std::string& args = {}) {
  std::ofstream(data / name) << script;
  return GameRun::Of(Game(data, args + " --input '" + (data / name).string() + "'"),
                     (data / (name + ".log")).string());
}

std::string Prefs(const DataDir& data, const std::string& key) {
  return GameRun::Of(std::string("'") + SINGBACK_PREFS_TOOL + "' --data-dir '" + data.Path() +
                     "' get " + key)
      .out;
}

// The loop time of the first analytics event named `name` in a run's log.
std::optional<double> EventTime(const DataDir& data, const std::string& log,
                                const std::string& name) {
  std::ifstream in(data / log);
  const std::string marker = "Analytics event ";
  for (std::string line; std::getline(in, line);) {
    const auto at = line.find(marker);
    if (at == std::string::npos) continue;
    const auto event = nlohmann::json::parse(line.substr(at + marker.size()), nullptr, false);
    if (event.is_object() && event.value("event", "") == name) return event["time"].get<double>();
  }
  return std::nullopt;
}

TEST(PvPRunTest, ABattleFromHomeOpensAPvPMatchWhoseWinTheRecordKeeps) {
  const DataDir data("pvp");
  // No house ad fills: the screens are seen and pressed without ads over them.
  std::ofstream(data / "remote_config.json") << R"({"house_ads_fill_rate": 0})";
  // The first launch plays the first song; later ones open on home, whose tiles fade out for a
  // second and a half before the mode screen shows.
  ASSERT_EQ(Scripted(data, "first.jsonl", R"({"at": 1, "click": "btnAgree"}
{"at": 14, "quit": true}
)")
                .status,
            0);

  const GameRun battle = Scripted(data, "battle.jsonl", R"({"at": 10, "click": "pvpButton"}
{"at": 12, "click": "editButton"}
{"at": 12.1, "key": "Backspace", "down": true}
{"at": 12.15, "key": "Backspace", "down": false}
{"at": 12.2, "type": "Z"}
{"at": 12.3, "key": "Return", "down": true}
{"at": 12.35, "key": "Return", "down": false}
{"at": 12.5, "click": "battleButton"}
)",
                                  "--autoplay");
  ASSERT_EQ(battle.status, 0) << battle.out;
  const auto result = nlohmann::json::parse(battle.out, nullptr, false);
  ASSERT_TRUE(result.is_object()) << battle.out;
  EXPECT_EQ(result["mode"], "pvp");
  EXPECT_EQ(result["difficulty"], 1);
  EXPECT_EQ(result["outcome"], "win");
  EXPECT_EQ(result["misses"], 0);
  const int score = result["score"].get<int>();
  EXPECT_EQ(result["coins"], score / 3) << "a win pays a third of its score";

  // From Battle the match screen opens 10 to 13 s later; its loading steps take 7 s more.
  const auto pressed = EventTime(data, "battle.jsonl.log", "btn_battle_pvp");
  const auto started =
      EventTime(data, "battle.jsonl.log", "pvp_level_start_" + result["song"].get<std::string>());
  ASSERT_TRUE(pressed && started);
  EXPECT_GE(*started - *pressed, 17.0);
  EXPECT_LE(*started - *pressed, 20.5);

  const std::string name = Prefs(data, "USER_NAME");
  EXPECT_EQ(name.substr(name.size() - 3), "Z\"\n") << name << " the typed name is stored";
  EXPECT_EQ(Prefs(data, "NUM_PLAY_PVP"), "integer 1\n");
  EXPECT_EQ(Prefs(data, "NUM_WIN_PVP"), "integer 1\n");

  const GameRun record = Scripted(data, "record.jsonl",
                                  R"({"at": 10, "click": "pvpButton"}
{"at": 12, "click": "recordButton"}
{"at": 12.5, "screenshot": ")" + (data / "record.png").string() +
                                      R"("}
{"at": 13, "click": "closeButton"}
{"at": 13.5, "quit": true}
)");
  EXPECT_EQ(record.status, 0) << record.out;
  EXPECT_TRUE(std::filesystem::exists(data / "record.png"));
}

// The bot plays nearly every note of its sections: its longest runs must not push out a player
// who hits everything, on any PvP song.
TEST(PvPRunTest, APlayerWhoHitsEverythingIsNeverPushedOutByTheBot) {
  for (const char* song :
       {"GlassCanyon", "IronLullaby", "Lovely", "MidnightArcade", "PaperComets", "StaticBloom"}) {
    for (const char* seed : {"1", "2"}) {
      const DataDir data(std::string("pvp-perfect-") + song + seed);
      const GameRun run = GameRun::Of(std::string("'") + SINGBACK_GAME +
                                      "' --headless --autoplay --mode pvp --song " + song +
                                      " --seed " + seed + " --data-dir '" + data.Path() + "'");
      const auto result = nlohmann::json::parse(run.out, nullptr, false);
      ASSERT_TRUE(result.is_object()) << song << ": " << run.out;
      EXPECT_EQ(result["outcome"], "win") << song << " seed " << seed;
    }
  }
}

TEST(PvPRunTest, APvPMatchWithNoInputIsLostOnTheBarBeforeTheSongEnds) {
  const DataDir data("pvp-idle");
  const GameRun run = GameRun::Of(Game(data, "--song Lovely --mode pvp"));
  ASSERT_EQ(run.status, 0) << run.out;
  const auto result = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_TRUE(result.is_object()) << run.out;
  EXPECT_EQ(result["outcome"], "lose");
  EXPECT_LT(result["playerNotes"].get<int>(), 30) << "the song has 100 player notes";
  EXPECT_EQ(Prefs(data, "NUM_LOSE_PVP"), "integer 1\n");
}

}  // namespace
