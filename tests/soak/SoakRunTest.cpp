// Sixty matches in one headless process, across modes, difficulties and songs, each reached
// from the last through the game's screens: memory stays level, the store stays sound and
// nothing is logged as an error. Memory is the heap in use after each match and the resident set
// after match 10 and after match 60; headless the process holds no song tracks, so neither
// depends on the songs in play then.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include "GameRun.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string IntegrityCheck(const fs::path& store) {
  sqlite3* db = nullptr;
  std::string answer = "cannot open";
  if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW) {
      answer = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    }
    sqlite3_finalize(check);
  }
  sqlite3_close(db);
  return answer;
}

TEST(SoakRunTest, SixtyMatchesAcrossModesKeepMemoryLevelTheStoreSoundAndLogNoError) {
  const fs::path data = fs::temp_directory_path() / ("singback-soak-" + std::to_string(getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  const fs::path log = data / "soak.log";
  const runnertest::GameRun run = runnertest::GameRun::Of(
      std::string("'") + SINGBACK_GAME + "' --headless --autoplay --data-dir '" + data.string() +
          "' --song Tutorial --difficulty 0 --hit-rate 0.8 --seed 11 --repeat 60 --rotate "
          "--report-memory",
      log.string());
  ASSERT_EQ(run.status, 0);

  std::vector<nlohmann::json> lines;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 60u);
  int wins = 0;
  int losses = 0;
  for (const nlohmann::json& line : lines) {
    wins += line["outcome"] == "win";
    losses += line["outcome"] == "lose";
  }
  EXPECT_EQ(wins + losses, 60);
  EXPECT_GT(losses, 0);  // the way back from a loss is part of the soak

  // A leak grows the heap every match; a screen shown for the first time (the PvP win panel
  // reads its two characters the first time the player wins one) adds its share once. So the
  // typical growth over one round of the three modes is what must be level: the median of those
  // rounds, each spanning a match of every mode, shrugs off the few a first showing falls in.
  // 2 KiB a match in any mode shows. The resident set, which also moves with how the allocator's
  // free pages lie, only has to stay within a few MiB.
  std::vector<double> rounds;
  for (std::size_t i = 9; i + 3 < lines.size(); ++i) {
    rounds.push_back(lines[i + 3]["heapKiB"].get<double>() - lines[i]["heapKiB"].get<double>());
  }
  std::nth_element(rounds.begin(), rounds.begin() + rounds.size() / 2, rounds.end());
  const double medianRound = rounds[rounds.size() / 2];
  EXPECT_LT(medianRound, 6.0) << "the heap grows " << medianRound << " KiB every three matches";
  const double tenth = lines[9]["rssKiB"].get<double>();
  const double last = lines[59]["rssKiB"].get<double>();
  EXPECT_LT(std::abs(last - tenth), 4096.0)
      << "after match 10: " << tenth << " KiB, after match 60: " << last << " KiB";

  EXPECT_EQ(IntegrityCheck(data / "prefs.sqlite3"), "ok");

  std::ifstream errors(log);
  int errorLines = 0;
  for (std::string line; std::getline(errors, line);) {
    if (line.find("[error]") != std::string::npos) {
      ++errorLines;
      ADD_FAILURE() << line;
    }
  }
  EXPECT_EQ(errorLines, 0);
  fs::remove_all(data);
}

}  // namespace
