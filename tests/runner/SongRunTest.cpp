// Every shipped song at every difficulty, played to its end by the headless runner with
// auto-play; a chart file in place of a song's own; options the game refuses.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameRun.h"
#include "RunnerDataDir.h"
#include "prefs/SqlitePreferenceStore.h"

namespace runnertest {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = SINGBACK_CONTENT_DIR;

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

std::string Game(const std::string& args, const DataDir& data) {
  return std::string("'") + SINGBACK_GAME + "' --headless --autoplay --data-dir '" + data.Path() +
         "' " + args;
}

// What the chart asks of a perfect player, from the game's own chart reader.
struct ChartCounts {
  int playerNotes = 0;
  int holds = 0;
  int opponentNotes = 0;
};

ChartCounts Count(const fs::path& chart) {
  const GameRun run =
      GameRun::Of(std::string("'") + SINGBACK_CHART_TOOL + "' schedule '" + chart.string() + "'");
  const auto schedule = nlohmann::json::parse(run.out, nullptr, false);
  ChartCounts counts;
  if (run.status != 0 || !schedule.is_object()) return counts;
  for (const auto& note : schedule["player"]) {
    ++counts.playerNotes;
    if (note["length"].get<double>() > 0.0) ++counts.holds;
  }
  counts.opponentNotes = static_cast<int>(schedule["opponent"].size());
  return counts;
}

struct SongCase {
  std::string id;
  int difficulty = 0;
  std::string mode = "normal";
};

struct SongResult {
  SongCase song;
  GameRun run;
  ChartCounts chart;
};

// The default catalog leaves out the other variant's songs, the second to fourth of the list.
std::vector<std::string> DefaultCatalog() {
  std::vector<std::string> ids = ReadJson(kContent / "settings/LoadListSong.json")["listSongName"];
  if (ids.size() >= 4) ids.erase(ids.begin() + 1, ids.begin() + 4);
  return ids;
}

TEST(SongRunTest, EverySongAtEveryDifficultyIsWonWithoutAMissUnderAutoPlay) {
  const std::vector<std::string> ids = DefaultCatalog();
  ASSERT_FALSE(ids.empty());
  const std::vector<std::string> mixIds =
      ReadJson(kContent / "settings/LoadListSong.json")["listSongMixModeName"];
  ASSERT_FALSE(mixIds.empty());
  // Every song of both lists at every difficulty; PvP songs also against the bot (normal).
  std::vector<std::pair<SongCase, nlohmann::json>> cases;
  for (const std::string& id : ids) {
    const auto record = ReadJson(kContent / "InGameSongData" / (id + ".json"));
    ASSERT_TRUE(record.is_object()) << id;
    for (int difficulty = 0; difficulty < 3; ++difficulty)
      cases.push_back({{id, difficulty}, record});
    const auto menu = ReadJson(kContent / "InUISongData" / (id + ".json"));
    if (menu.value("canPlayPvP", true)) cases.push_back({{id, 1, "pvp"}, record});
  }
  for (const std::string& id : mixIds) {
    const auto record = ReadJson(kContent / "InGameSongDataMixChar" / (id + ".json"));
    ASSERT_TRUE(record.is_object()) << id;
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
      cases.push_back({{id, difficulty, "mix"}, record});
    }
  }
  const char* chartKeys[] = {"dataEasy", "data", "dataHard"};
  std::vector<std::future<SongResult>> runs;
  for (const auto& [song, record] : cases) {
    const fs::path chart = kContent / record[chartKeys[song.difficulty]].get<std::string>();
    runs.push_back(std::async(std::launch::async, [song, chart] {
      const DataDir data(song.id + "-" + std::to_string(song.difficulty) + "-" + song.mode);
      SongResult result{song, {}, Count(chart)};
      result.run = GameRun::Of(Game("--song '" + song.id + "' --difficulty " +
                                        std::to_string(song.difficulty) + " --mode " + song.mode,
                                    data));
      return result;
    }));
  }
  for (auto& future : runs) {
    const SongResult r = future.get();
    SCOPED_TRACE(r.song.id + " difficulty " + std::to_string(r.song.difficulty) + " " +
                 r.song.mode);
    ASSERT_EQ(r.run.status, 0);
    ASSERT_GT(r.chart.playerNotes, 0);
    // Exactly one line, and it is the result.
    ASSERT_EQ(std::count(r.run.out.begin(), r.run.out.end(), '\n'), 1);
    const auto result = nlohmann::json::parse(r.run.out, nullptr, false);
    ASSERT_TRUE(result.is_object()) << r.run.out;
    EXPECT_EQ(result["song"], r.song.id);
    EXPECT_EQ(result["difficulty"], r.song.difficulty);
    EXPECT_EQ(result["mode"], r.song.mode);
    EXPECT_EQ(result["outcome"], "win");
    EXPECT_EQ(result["misses"], 0);
    EXPECT_EQ(result["accuracy"], 100);
    EXPECT_EQ(result["score"], 10 * (r.chart.playerNotes + r.chart.holds));
    EXPECT_EQ(result["playerNotes"], r.chart.playerNotes);
    EXPECT_EQ(result["opponentNotes"], r.chart.opponentNotes);
  }
}

// The health bar's balance on every normal chart but the tutorial's (which nobody can lose):
// a player who hits two notes in three never loses; one who hits nothing loses early in the
// song — within 20 s on most charts; StaticBloom, whose opponent sings often (and mostly helps
// the player), holds out longest, up to 37 s under some seeds.
TEST(SongRunTest, TwoHitsInThreeSurviveAndNoHitsLoseEarly) {
  struct Case {
    std::string id;
    const char* rate;
    int seed;
  };
  std::vector<Case> cases;
  for (const std::string& id : DefaultCatalog()) {
    if (id == "Tutorial") continue;
    for (const int seed : {1, 2, 3, 4}) {
      cases.push_back({id, "0.66", seed});
      cases.push_back({id, "0", seed});
    }
  }
  ASSERT_FALSE(cases.empty());
  std::vector<std::future<GameRun>> runs;
  for (const Case& c : cases) {
    runs.push_back(std::async(std::launch::async, [c] {
      const DataDir data(c.id + "-rate-" + c.rate + "-" + std::to_string(c.seed));
      return GameRun::Of(Game("--song '" + c.id + "' --difficulty 1 --hit-rate " + c.rate +
                                  " --seed " + std::to_string(c.seed),
                              data));
    }));
  }
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.id + " hit rate " + c.rate + " seed " + std::to_string(c.seed));
    const GameRun run = runs[k].get();
    ASSERT_EQ(run.status, 0);
    const auto result = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_TRUE(result.is_object()) << run.out;
    if (std::string(c.rate) != "0") {
      EXPECT_EQ(result["outcome"], "win");
      continue;
    }
    ASSERT_EQ(result["outcome"], "lose");
    // The loss comes as the last spawned note passes: its time in the song.
    const auto record = ReadJson(kContent / "InGameSongData" / (c.id + ".json"));
    const GameRun schedule =
        GameRun::Of(std::string("'") + SINGBACK_CHART_TOOL + "' schedule '" +
                    (kContent / record["data"].get<std::string>()).string() + "'");
    const auto notes = nlohmann::json::parse(schedule.out, nullptr, false)["player"];
    const int spawned = result["playerNotes"].get<int>();
    ASSERT_GE(spawned, 1);
    ASSERT_LE(static_cast<std::size_t>(spawned), notes.size());
    EXPECT_LE(notes[static_cast<std::size_t>(spawned - 1)]["spawn"].get<double>(), 40.0);
  }
}

TEST(SongRunTest, AChartFileIsPlayedInPlaceOfTheSongsOwn) {
  const DataDir data("chart");
  const fs::path chart = fs::path(data.Path()) / "short.json";
  // Three taps and a hold for the player, two notes for the opponent.
  std::ofstream(chart) << R"({"song":{"bpm":120,"speed":1.0,"needsVoices":true,"notes":[
      {"mustHitSection":true,"sectionNotes":[[1000,0,0],[1500,1,0],[2000,2,400],[2800,3,0]]},
      {"mustHitSection":false,"sectionNotes":[[3400,0,0],[3800,1,0]]}]}})";
  const GameRun run =
      GameRun::Of(Game("--song Tutorial --difficulty 2 --chart '" + chart.string() + "'", data));
  ASSERT_EQ(run.status, 0);
  const auto result = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_TRUE(result.is_object()) << run.out;
  EXPECT_EQ(result["playerNotes"], 4);
  EXPECT_EQ(result["opponentNotes"], 2);
  EXPECT_EQ(result["score"], 50);
  EXPECT_EQ(result["outcome"], "win");
}

TEST(SongRunTest, ASongTheGameCannotPlayEndsWithStatusOneAndNoResult) {
  const std::vector<std::string> otherVariant = [] {
    std::vector<std::string> ids =
        ReadJson(kContent / "settings/LoadListSong.json")["listSongName"];
    return std::vector<std::string>(ids.begin() + 1, ids.begin() + 2);
  }();
  for (const std::string& args :
       {std::string("--song NoSuchSong --difficulty 1"), "--song '" + otherVariant[0] + "'",
        std::string("--song Tutorial --chart /nonexistent/chart.json")}) {
    SCOPED_TRACE(args);
    const DataDir data("refused");
    const GameRun run = GameRun::Of(Game(args, data));
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.out, "");
  }
}

// The remote values file switches the catalog on the very first launch: the start-up scene's
// remote values arrive before the main scene builds the catalog, so the other variant's songs
// (refused above) are played.
TEST(SongRunTest, TheRemoteCatalogFlagOpensTheOtherVariantsSongsOnAFirstLaunch) {
  std::vector<std::string> ids = ReadJson(kContent / "settings/LoadListSong.json")["listSongName"];
  ASSERT_GE(ids.size(), 4u);
  std::vector<std::future<std::pair<std::string, GameRun>>> runs;
  for (auto id = ids.begin() + 1; id != ids.begin() + 4; ++id) {
    runs.push_back(std::async(std::launch::async, [song = *id] {
      const DataDir data("alphabet-" + song);
      std::ofstream(data / "remote_config.json") << R"({"is_alphabet": true})";
      return std::pair{song, GameRun::Of(Game("--song '" + song + "' --difficulty 0", data))};
    }));
  }
  for (auto& future : runs) {
    const auto [song, run] = future.get();
    SCOPED_TRACE(song);
    ASSERT_EQ(run.status, 0);
    const auto result = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_TRUE(result.is_object()) << run.out;
    EXPECT_EQ(result["song"], song);
    EXPECT_EQ(result["outcome"], "win");
  }
}

// A headless match plays its end sequence as a player's does: what it earned is stored, and the
// result line's coins are the balance in the store.
TEST(SongRunTest, AWholeMatchStoresItsHighScoreCoinsAndAnalytics) {
  const DataDir data("stored");
  const GameRun run = GameRun::Of(Game("--song Tutorial --difficulty 0 --seed 4", data));
  ASSERT_EQ(run.status, 0);
  const nlohmann::json result = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_EQ(result["outcome"], "win") << run.out;
  engine::Logger quiet;
  quiet.SetEcho(false);
  auto store = engine::SqlitePreferenceStore::Open(data.Path(), quiet);
  EXPECT_EQ(store->GetInt("highscoreOfTutorial"), result["score"].get<int>());
  EXPECT_EQ(store->GetInt("coint"), result["score"].get<int>() / 3);
  EXPECT_EQ(result["coins"], store->GetInt("coint"));
  std::ifstream events(data / "analytics.jsonl");
  const std::string analytics(std::istreambuf_iterator<char>(events), {});
  EXPECT_NE(analytics.find("level_passed_Tutorial"), std::string::npos) << analytics;
}

// A store held by another program: the match is played all the same, in memory, and every file
// of the data folder is left exactly as it was.
TEST(SongRunTest, ALockedStorePlaysInMemoryAndLeavesTheFilesAsTheyWere) {
  const DataDir data("locked");
  {
    engine::Logger log;
    log.SetEcho(false);
    engine::SqlitePreferenceStore::Open(data.Path(), log)->SetInt("coint", 200);
  }
  auto snapshot = [&] {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(data.Path())) {
      if (entry.path().filename().string().rfind("prefs", 0) != 0) continue;  // the store's own
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
  };
  // Read before the lock is taken: closing any other descriptor of the file in this process
  // would drop the lock.
  const auto before = snapshot();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((data / "prefs.sqlite3").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  const fs::path errors =
      fs::temp_directory_path() / ("singback-locked-" + std::to_string(getpid()));
  const GameRun run = GameRun::Of(Game("--song Tutorial --difficulty 0", data), errors.string());
  sqlite3_close(other);
  const auto after = snapshot();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(nlohmann::json::parse(run.out, nullptr, false)["outcome"], "win") << run.out;
  std::ifstream in(errors);
  const std::string log(std::istreambuf_iterator<char>(in), {});
  fs::remove(errors);
  EXPECT_NE(log.find("another program is using the file"), std::string::npos);
  EXPECT_NE(log.find("this session's progress will not be kept"), std::string::npos);
  EXPECT_TRUE(after == before);
  engine::Logger quiet;
  quiet.SetEcho(false);
  EXPECT_EQ(engine::SqlitePreferenceStore::Open(data.Path(), quiet)->GetInt("coint"), 200);
}

// Options that would leave the game running for ever, or that say nothing, are refused before it
// starts, each with a line naming the option.
TEST(SongRunTest, OptionsThatCouldNeverEndAreRefusedWithStatusTwo) {
  const DataDir data("never");
  for (const auto& [args, named] : std::vector<std::pair<std::string, std::string>>{
           {"--song Tutorial --quit-after nan", "--quit-after"},
           {"--song Tutorial --quit-after inf", "--quit-after"},
           {"--song ''", "--song"},
           {"", "--headless"}}) {
    SCOPED_TRACE(args);
    const fs::path errors = data / "errors.txt";
    const GameRun run = GameRun::Of("timeout 60 " + Game(args, data), errors.string());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    std::ifstream in(errors);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first.rfind(named + ": ", 0), 0u) << first;
  }
}

}  // namespace
}  // namespace runnertest
