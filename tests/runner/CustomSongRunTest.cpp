// A player's own songs through the real executables: the game plays one by its folder's id to a
// win and keeps its best score under that id, a broken folder never harms the game, and the
// chart tool's song check reports every problem of a folder, or sums up a sound one.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "../customsongs/SongFolderCases.h"
#include "GameRun.h"

namespace runnertest {
namespace {

using songfolders::BrokenCase;
using songfolders::SongsFolder;
namespace fs = std::filesystem;

std::string Quoted(const std::string& text) {
  return "'" + text + "'";
}

GameRun Play(const SongsFolder& data, const std::string& args, const std::string& log = {}) {
  return GameRun::Of(Quoted(SINGBACK_GAME) + " --headless --autoplay --data-dir " +
                         Quoted(data.Data().string()) + " " + args,
                     log);
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

GameRun Check(const fs::path& folder) {
  return GameRun::Of(Quoted(SINGBACK_CHART_TOOL) + " check " + Quoted(folder.string()) +
                     " --content-dir " + Quoted(SINGBACK_CONTENT_DIR));
}

TEST(CustomSongRunTest, AnOwnSongPlaysByItsIdToAWinAndKeepsItsBestScoreUnderThatId) {
  SongsFolder data("win");
  data.Add(songfolders::kExampleId);
  data.AddAllBroken();
  const fs::path log = data.Data() / "run.log";
  // The script keeps the game going past the match's end, through the win that stores the
  // best score.
  const fs::path script = data.Data() / "after-the-win.jsonl";
  songfolders::Write(script, "{\"at\": 80, \"quit\": true}\n");
  const GameRun run =
      Play(data, "--song NightBus --difficulty 1 --input " + Quoted(script.string()), log.string());
  ASSERT_EQ(run.status, 0) << ReadText(log);
  const auto result = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_TRUE(result.is_object()) << run.out;
  EXPECT_EQ(result["song"], "NightBus");
  EXPECT_EQ(result["outcome"], "win");
  EXPECT_EQ(result["misses"], 0);
  EXPECT_GT(result["score"].get<int>(), 0);

  const GameRun best = GameRun::Of(Quoted(SINGBACK_PREFS_TOOL) + " --data-dir " +
                                   Quoted(data.Data().string()) + " get highscoreOfNightBus");
  EXPECT_EQ(best.status, 0);
  EXPECT_NE(best.out.find(std::to_string(result["score"].get<int>())), std::string::npos)
      << best.out;

  // The log names every broken folder with its file and reason.
  const std::string text = ReadText(log);
  for (const BrokenCase& c : songfolders::BrokenCases()) {
    EXPECT_NE(text.find("Custom song \"" + c.id + "\""), std::string::npos) << c.id;
    EXPECT_NE(text.find(c.reason), std::string::npos) << c.reason;
  }
}

TEST(CustomSongRunTest, BrokenFoldersLeaveTheShippedSongsAndRefuseOnlyThemselves) {
  SongsFolder data("broken");
  data.AddAllBroken();
  const fs::path noHard = data.Add("NoHard");
  fs::remove(noHard / "hard.json");

  const GameRun shipped = Play(data, "--song Lovely --difficulty 0");
  EXPECT_EQ(shipped.status, 0);
  EXPECT_NE(shipped.out.find("\"outcome\":\"win\""), std::string::npos) << shipped.out;

  const fs::path log = data.Data() / "refused.log";
  const GameRun broken = Play(data, "--song UnreadableRecord", log.string());
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(ReadText(log).find("song.json: is not JSON"), std::string::npos) << ReadText(log);

  // A difficulty the folder has no chart for is not offered; the others play.
  const GameRun hard = Play(data, "--song NoHard --difficulty 2", log.string());
  EXPECT_EQ(hard.status, 1);
  EXPECT_NE(ReadText(log).find("has no chart of difficulty 2"), std::string::npos);
  const GameRun easy = Play(data, "--song NoHard --difficulty 0");
  EXPECT_EQ(easy.status, 0);
  EXPECT_NE(easy.out.find("\"outcome\":\"win\""), std::string::npos) << easy.out;
}

TEST(CustomSongCheckTest, ASoundFolderGetsOneSummaryLine) {
  SongsFolder data("check-sound");
  const GameRun run = Check(data.Add(songfolders::kExampleId));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "NightBus: \"Night Bus\" by Marlo Quay; easy 20 notes, normal 40 notes, hard 70 notes; "
            "0:40 long\n");

  const fs::path noEasy = data.Add("NoEasy");
  fs::remove(noEasy / "easy.json");
  const GameRun partial = Check(noEasy);
  EXPECT_EQ(partial.status, 0);
  EXPECT_NE(partial.out.find("easy none, normal 40 notes"), std::string::npos) << partial.out;
}

TEST(CustomSongCheckTest, EveryProblemIsReportedWithItsFileAndJsonPath) {
  SongsFolder data("check-broken");
  for (const BrokenCase& c : songfolders::BrokenCases()) {
    SCOPED_TRACE(c.id);
    const fs::path folder = data.AddBroken(c);
    const GameRun run = Check(folder);
    EXPECT_EQ(run.status, 1);
    // Problems in a file are named by the file's path, those of the folder by the folder's.
    const bool inFile =
        c.reason.find(".json:") != std::string::npos || c.reason.find(".ogg:") != std::string::npos;
    const std::string expected =
        (inFile ? folder.string() + "/" : folder.string() + ": ") + c.reason;
    EXPECT_NE(run.out.find(expected), std::string::npos) << run.out;
  }
  // Several problems at once: each on its own line.
  const fs::path many = data.Add("Many");
  songfolders::SetRecordValue(many, "speed", "0");
  songfolders::SetRecordValue(many, "accuracyOpponent", "101");
  fs::remove(many / "music.ogg");
  const GameRun run = Check(many);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, many.string() + "/song.json: speed: expected a number above 0\n" +
                         many.string() +
                         "/song.json: accuracyOpponent: expected a whole number from 0 to 100\n" +
                         many.string() + "/music.ogg: missing (also looked for .flac and .wav)\n");
}

}  // namespace
}  // namespace runnertest
