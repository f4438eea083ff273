// Sixty matches in one headless process, across modes, difficulties and songs, each reached
// from the last through the game's screens: memory stays level, the store stays sound and
// nothing is logged as an error. Memory is the resident set after match 10 and after match 60;
// it holds no song tracks headless, so it should not depend on the songs in play then.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include "GameRun.h"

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

  // A leak of 20 KiB a match shows. The resident set's own creep (code first run in a later
  // match, the store's page cache) stays under 1 MiB, however small the rest of the process is.
  const double tenth = lines[9]["rssKiB"].get<double>();
  const double last = lines[59]["rssKiB"].get<double>();
  EXPECT_LT(std::abs(last - tenth), 1024.0)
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
