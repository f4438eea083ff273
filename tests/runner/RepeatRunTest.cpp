// The headless runner's --repeat: match after match in one process, each reached from the last
// through the game's own screens, one result line each, the same lines for the same seed.
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "RunnerDataDir.h"

namespace runnertest {
namespace {

std::string Game(const std::string& args, const DataDir& data) {
  return std::string("'") + SINGBACK_GAME + "' --headless --autoplay --data-dir '" + data.Path() +
         "' " + args;
}

std::vector<nlohmann::json> Lines(const std::string& out) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// Losses come back through the revival offer and "Try again", wins through the song list; the
// same seed gives the same lines, and the coins earned add up in the store from line to line.
TEST(RepeatRunTest, EachMatchComesAgainThroughTheEndPanelsWithTheSameLinesForTheSameSeed) {
  struct Case {
    std::string args;
    std::string outcome;  // of the first two matches: the third is reached from a second loss
  };
  const std::vector<Case> cases{{"--song Lovely --hit-rate 0 --seed 3", "lose"},
                                {"--song Tutorial --seed 3", "win"},
                                {"--song Mix_RelayRiot --mode mix --difficulty 0 --seed 3", "win"},
                                {"--song Lovely --mode pvp --difficulty 0 --seed 3", ""}};
  // Every case twice, all at once, each run in a data folder of its own.
  std::vector<std::unique_ptr<DataDir>> folders;
  std::vector<std::future<GameRun>> runs;
  for (std::size_t k = 0; k < cases.size() * 2; ++k) {
    folders.push_back(std::make_unique<DataDir>("repeat-" + std::to_string(k)));
    runs.push_back(std::async(std::launch::async, GameRun::Of,
                              Game(cases[k / 2].args + " --repeat 3", *folders.back()),
                              std::string()));
  }
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.args);
    const GameRun run = runs[2 * k].get();
    const GameRun again = runs[2 * k + 1].get();
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.out, again.out);
    const std::vector<nlohmann::json> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    if (!c.outcome.empty()) {
      EXPECT_EQ(lines[0]["outcome"], c.outcome);
      EXPECT_EQ(lines[1]["outcome"], c.outcome);
    }
    int coins = 0;
    for (const nlohmann::json& line : lines) {
      EXPECT_GT(line["playerNotes"].get<int>(), 0) << line;
      if (line["outcome"] == "win") {
        EXPECT_GT(line["coins"].get<int>(), coins) << line;
      } else {
        EXPECT_EQ(line["coins"].get<int>(), coins) << line;
      }
      coins = line["coins"];
    }
    // Normal and mix matches keep their song; a PvP battle draws its own after the first.
    if (lines[0]["mode"] != "pvp") {
      for (const nlohmann::json& line : lines) EXPECT_EQ(line["song"], lines[0]["song"]);
    }
  }
}

// With --rotate every match is reached from the home screen, each mode at each difficulty (a
// locked mix song plays at once when its video unlocks it, at the difficulty it shows, so the
// mix list needs a few rounds) and more than one song of each mode.
TEST(RepeatRunTest, RotationPlaysEveryModeAtEveryDifficultyAndMoreThanOneSongOfEach) {
  const DataDir data("rotate");
  const GameRun run = GameRun::Of(
      Game("--song Tutorial --difficulty 0 --hit-rate 0.7 --seed 4 --repeat 14 --rotate", data));
  ASSERT_EQ(run.status, 0);
  const std::vector<nlohmann::json> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 14u);
  std::set<std::pair<std::string, int>> played;
  std::set<std::pair<std::string, std::string>> songs;
  for (const nlohmann::json& line : lines) {
    played.insert({line["mode"].get<std::string>(), line["difficulty"].get<int>()});
    songs.insert({line["mode"].get<std::string>(), line["song"].get<std::string>()});
    EXPECT_NE(line["outcome"], "none") << line;
  }
  for (const char* mode : {"normal", "mix"}) {
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
      EXPECT_TRUE(played.count({mode, difficulty})) << mode << " " << difficulty;
    }
  }
  for (const char* mode : {"normal", "mix", "pvp"}) {
    int count = 0;
    for (const auto& [m, song] : songs) count += m == mode;
    EXPECT_GE(count, 2) << mode;
  }
}

// --song plays a song still for sale; after its win the list has no play button for it, and the
// run stops saying why rather than naming a missing button only.
TEST(RepeatRunTest, ASongNotBoughtEndsTheRepeatAfterItsFirstMatchWithTheReason) {
  const DataDir data("repeat-not-bought");
  const std::string errors = data.Path() + "/errors.txt";
  const GameRun run =
      GameRun::Of(Game("--song GlassCanyon --difficulty 0 --repeat 2", data), errors);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Lines(run.out).size(), 1u);
  std::ifstream in(errors);
  const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(log.find("the song is not bought"), std::string::npos) << log;
}

// --repeat needs a headless run of a song that no script steers; --rotate needs --repeat.
TEST(RepeatRunTest, RepeatWithoutASongOrWithAScriptIsRefusedWithStatusTwo) {
  const DataDir data("repeat-refused");
  for (const std::string& args :
       {std::string("--repeat 2 --quit-after 5"), std::string("--song Tutorial --repeat 0"),
        std::string("--song Tutorial --rotate"),
        std::string("--song Tutorial --repeat 2 --input /dev/null")}) {
    SCOPED_TRACE(args);
    const GameRun run = GameRun::Of(Game(args, data));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace runnertest
