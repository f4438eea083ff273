// A damaged store file never costs the player more than what came after the newest backup, and
// never stops the game.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "prefs/SqlitePreferenceStore.h"

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::SqlitePreferenceStore;

namespace {

using Bytes = std::vector<char>;

Bytes ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}
void WriteFile(const fs::path& file, const Bytes& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

struct Damage {
  const char* name;
  std::function<void(Bytes&)> apply;
};

class Recovery : public ::testing::Test {
 protected:
  Recovery() {
    log_.SetEcho(false);
    log_.StartCapture();
    options_.now = [] { return std::chrono::system_clock::from_time_t(1700000000); };
  }
  fs::path File() const { return folder_.Path() / SqlitePreferenceStore::kFileName; }
  fs::path Backup(int generation) const {
    return folder_.Path() / ("prefs.backup-" + std::to_string(generation) + ".sqlite3");
  }
  std::unique_ptr<SqlitePreferenceStore> Open() {
    return SqlitePreferenceStore::Open(folder_.Path(), log_, options_);
  }
  // Three sessions: each opening backs up what the one before wrote, so the backups hold
  // generation 2 (newest) and 1, and the store file holds 3. Enough keys for many pages.
  void PlayThreeSessions() {
    for (int generation = 1; generation <= 3; ++generation) {
      auto store = Open();
      ASSERT_TRUE(store->SetInt("generation", generation));
      std::vector<std::string> keys;
      for (int i = 0; i < 1500; ++i) keys.push_back("highscoreOfSong " + std::to_string(i));
      std::vector<engine::PrefWrite> writes;
      for (const std::string& key : keys) writes.push_back({key, generation});
      ASSERT_TRUE(store->SetMany(writes));
    }
    log_.ClearCaptured();
  }
  std::vector<fs::path> DamagedFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder_.Path())) {
      if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  TempFolder folder_;
  engine::Logger log_;
  SqlitePreferenceStore::Options options_;
};

class DamagedFile : public Recovery, public ::testing::WithParamInterface<Damage> {};

}  // namespace

TEST_P(DamagedFile, IsKeptAsideAndTheNewestBackupRestored) {
  PlayThreeSessions();
  Bytes bytes = ReadFile(File());
  ASSERT_GT(bytes.size(), 8u * 4096u);
  GetParam().apply(bytes);
  WriteFile(File(), bytes);

  auto store = Open();
  ASSERT_TRUE(store->IsPersistent());
  EXPECT_EQ(store->GetInt("generation"), 2);
  EXPECT_EQ(store->GetInt("highscoreOfSong 1499"), 2);
  EXPECT_EQ(store->CheckIntegrity(), "");
  const std::vector<fs::path> damaged = DamagedFiles();
  ASSERT_EQ(damaged.size(), 1u);
  EXPECT_EQ(damaged[0].filename(), "prefs.sqlite3.damaged-20231114-221320");
  EXPECT_EQ(ReadFile(damaged[0]), bytes);
  EXPECT_EQ(log_.CountCapturedContaining(LogLevel::Error, damaged[0].string()), 1);
  EXPECT_EQ(
      log_.CountCapturedContaining(LogLevel::Error, "restored the backup " + Backup(1).string()),
      1);
  EXPECT_TRUE(store->SetInt("generation", 4));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedFile,
    ::testing::Values(Damage{"Empty", [](Bytes& b) { b.clear(); }},
                      Damage{"CutInHalf", [](Bytes& b) { b.resize(b.size() / 2); }},
                      Damage{"GarbageHeader",
                             [](Bytes& b) {
                               const std::string junk = "this was never a database, sorry";
                               std::copy(junk.begin(), junk.end(), b.begin());
                             }},
                      // The page header of the table's root page: the type byte and the cell count.
                      Damage{"FlippedBytesInAPage",
                             [](Bytes& b) {
                               for (int i = 0; i < 8; ++i)
                                 b[4096 + i] = static_cast<char>(~b[4096 + i]);
                             }},
                      Damage{"ZeroFilled", [](Bytes& b) { std::fill(b.begin(), b.end(), '\0'); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Recovery, ADamagedNewestBackupFallsBackToTheOlderOne) {
  PlayThreeSessions();
  WriteFile(File(), Bytes(100, 'x'));
  WriteFile(Backup(1), Bytes(5000, '\0'));
  auto store = Open();
  EXPECT_EQ(store->GetInt("generation"), 1);
  EXPECT_EQ(log_.CountCapturedContaining(LogLevel::Error,
                                         "the backup " + Backup(1).string() + " is unusable"),
            1);
}

TEST_F(Recovery, WithNoGoodBackupAFreshStoreStartsAndTheDamagedFileIsKept) {
  WriteFile(File(), Bytes(3000, 'x'));
  WriteFile(File().string() + "-wal", Bytes(10, 'w'));
  auto store = Open();
  ASSERT_TRUE(store->IsPersistent());
  EXPECT_FALSE(store->HasKey("generation"));
  EXPECT_TRUE(store->SetInt("coint", 10));
  ASSERT_EQ(DamagedFiles().size(), 2u);  // the file and its log, under one new name
  EXPECT_TRUE(fs::exists(folder_.Path() / "prefs.sqlite3.damaged-20231114-221320-wal"));
  EXPECT_EQ(log_.CountCapturedContaining(LogLevel::Error, "starting a fresh store"), 1);
}

TEST_F(Recovery, AMissingFileWithBackupsIsRestored) {
  PlayThreeSessions();
  fs::remove(File());  // as a crash between moving a damaged file aside and restoring leaves it
  auto store = Open();
  EXPECT_EQ(store->GetInt("generation"), 2);
  EXPECT_EQ(log_.CountCapturedContaining(LogLevel::Warning, "was missing"), 1);
}

TEST_F(Recovery, TwoDamagedStartsInOneSecondKeepBothFiles) {
  WriteFile(File(), Bytes(3000, 'x'));
  Open();
  WriteFile(File(), Bytes(3000, 'y'));
  Open();
  EXPECT_EQ(DamagedFiles().size(), 2u);
}

TEST_F(Recovery, AHealthyStartKeepsTwoGenerationsOfBackups) {
  PlayThreeSessions();
  Open();
  // The fourth opening backed up generation 3 and shifted 2 down; 1 is gone.
  std::vector<int> found;
  for (int generation : {1, 2}) {
    TempFolder copy;
    fs::copy_file(Backup(generation), copy.Path() / SqlitePreferenceStore::kFileName);
    options_.backup = false;
    found.push_back(SqlitePreferenceStore::Open(copy.Path(), log_, options_)->GetInt("generation"));
  }
  EXPECT_EQ(found, (std::vector<int>{3, 2}));
  EXPECT_FALSE(fs::exists(Backup(3)));
  EXPECT_EQ(log_.CountCapturedContaining(LogLevel::Error, ""), 0);
}
