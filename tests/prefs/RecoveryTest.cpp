// A damaged store file never costs the player more than what came after the newest backup, and
// never stops the game.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <sys/stat.h>

#include <map>
#include <thread>

#include "ChildProcess.h"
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
  // What "generation" holds in backup 1 and backup 2, opened without touching them.
  std::vector<int> BackedUpGenerations() {
    std::vector<int> found;
    SqlitePreferenceStore::Options look = options_;
    look.backup = false;
    for (int generation : {1, 2}) {
      TempFolder copy;
      fs::copy_file(Backup(generation), copy.Path() / SqlitePreferenceStore::kFileName);
      found.push_back(SqlitePreferenceStore::Open(copy.Path(), log_, look)->GetInt("generation"));
    }
    return found;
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

// Every file of a folder by name, with its bytes.
// Every file of `folder` whose name holds `part`, by name.
std::map<std::string, Bytes> Snapshot(const fs::path& folder, std::string_view part = "") {
  std::map<std::string, Bytes> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.find(part) != std::string::npos) files[name] = ReadFile(entry.path());
  }
  return files;
}

// Another program with the store open in exclusive locking mode: nobody else may read it until
// the connection closes.
class ExclusiveLock {
 public:
  explicit ExclusiveLock(const fs::path& file) {
    sqlite3_open(file.c_str(), &db_);
    sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr,
                 nullptr);
  }
  ~ExclusiveLock() { Release(); }
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;
  void Release() {
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
};

// A store the player may not use this time: modes on the folder and the store's files (as a
// player without rights over them), or a lock held by another program.
struct Obstacle {
  const char* name;
  fs::perms folder;
  fs::perms files;
  bool locked;
  const char* why;  // in the reason given to the player
};

void PrintTo(const Obstacle& obstacle, std::ostream* out) {
  *out << obstacle.name;
}

class UnusableStore : public Recovery, public ::testing::WithParamInterface<Obstacle> {};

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
  EXPECT_EQ(BackedUpGenerations(), (std::vector<int>{3, 2}));
  EXPECT_FALSE(fs::exists(Backup(3)));
  EXPECT_EQ(log_.CountCapturedContaining(LogLevel::Error, ""), 0);
}

// A session that changed nothing would only push the older generation out.
TEST_F(Recovery, AStartAfterASessionThatChangedNothingLeavesTheBackupsAsTheyAre) {
  PlayThreeSessions();
  Open();
  const std::map<std::string, Bytes> backups = Snapshot(folder_.Path(), ".backup-");
  Open();
  EXPECT_EQ(Snapshot(folder_.Path(), ".backup-"), backups);
  EXPECT_EQ(BackedUpGenerations(), (std::vector<int>{3, 2}));
  Open()->SetInt("generation", 4);
  Open();
  EXPECT_EQ(BackedUpGenerations(), (std::vector<int>{4, 3}));
}

// The window takes the copy after its first frame: once, whatever the session writes before.
TEST_F(Recovery, ABackupPutOffAtOpenIsTakenOnceWhenAskedFor) {
  PlayThreeSessions();
  options_.backup = false;
  auto store = Open();
  EXPECT_EQ(BackedUpGenerations(), (std::vector<int>{2, 1}));
  store->BackUp();
  EXPECT_EQ(BackedUpGenerations(), (std::vector<int>{3, 2}));
  ASSERT_TRUE(store->SetInt("generation", 4));
  store->BackUp();
  EXPECT_EQ(BackedUpGenerations(), (std::vector<int>{3, 2}));
}

// The store runs in memory, says why, and no file is moved, restored, rotated or even written:
// the next start finds the player's progress exactly as it was (not an older backup).
TEST_P(UnusableStore, RunsInMemoryAndLeavesEveryFileAsItWas) {
  PlayThreeSessions();
  const Obstacle& obstacle = GetParam();
  options_.busyTimeoutMs = 200;
  std::unique_ptr<ExclusiveLock> lock;
  if (obstacle.locked) lock = std::make_unique<ExclusiveLock>(File());
  const std::map<std::string, Bytes> before = Snapshot(folder_.Path());

  // 0 when the store ran in memory for the expected reason and took writes there.
  auto openAndCheck = [&]() -> int {
    auto store = Open();
    if (store->IsPersistent()) return 10;
    if (store->NotKeptReason().find(obstacle.why) == std::string::npos) return 11;
    if (!store->SetInt("coint", 100) || store->GetInt("coint") != 100) return 12;
    if (log_.CountCapturedContaining(LogLevel::Error, "will not be kept") != 1) return 13;
    if (log_.CountCapturedContaining(LogLevel::Error, "damaged") != 0) return 14;
    return 0;
  };
  if (obstacle.locked) {
    EXPECT_EQ(openAndCheck(), 0);
  } else {
    for (const auto& entry : fs::directory_iterator(folder_.Path()))
      fs::permissions(entry.path(), obstacle.files);
    fs::permissions(folder_.Path(), obstacle.folder);
    EXPECT_EQ(prefstest::RunWithoutRights(openAndCheck), 0);
    fs::permissions(folder_.Path(), fs::perms::owner_all);
    for (const auto& entry : fs::directory_iterator(folder_.Path())) {
      EXPECT_EQ(fs::status(entry.path()).permissions(), obstacle.files) << entry.path();
      fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write);
    }
  }
  EXPECT_EQ(Snapshot(folder_.Path()), before);
  if (lock) lock->Release();
  options_.busyTimeoutMs = 5000;
  EXPECT_EQ(Open()->GetInt("generation"), 3);
}

constexpr fs::perms kAll = fs::perms::all;
constexpr fs::perms kNone = fs::perms::none;
constexpr fs::perms kReadOnly =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kReadOnlyFolder =
    kReadOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

INSTANTIATE_TEST_SUITE_P(
    Obstacles, UnusableStore,
    ::testing::Values(Obstacle{"Locked", kAll, kAll, true, "another program is using the file"},
                      Obstacle{"UnreadableFile", kAll, kNone, false, "cannot be read or written"},
                      Obstacle{"ReadOnlyFile", kAll, kReadOnly, false, "cannot be read or written"},
                      Obstacle{"ReadOnlyFolder", kReadOnlyFolder, kAll, false, "the folder"},
                      Obstacle{"UnreadableFolder", kNone, kAll, false, "the folder"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Recovery, ALockReleasedWithinTheBusyTimeoutIsWaitedFor) {
  PlayThreeSessions();
  ExclusiveLock lock(File());
  std::thread release([&lock] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    lock.Release();
  });
  options_.busyTimeoutMs = 5000;
  auto store = Open();
  release.join();
  ASSERT_TRUE(store->IsPersistent());
  EXPECT_EQ(store->GetInt("generation"), 3);
  EXPECT_EQ(log_.CountCapturedContaining(LogLevel::Error, ""), 0);
}

// Backup 1 unreadable, backup 2 restored: the next healthy start must not move the bad copy over
// the only good generation.
TEST_F(Recovery, ABadBackupGenerationIsNeverRotatedOverAGoodOne) {
  PlayThreeSessions();
  WriteFile(File(), Bytes(100, 'x'));
  WriteFile(Backup(1), Bytes(5000, '\0'));
  EXPECT_EQ(Open()->GetInt("generation"), 1);
  log_.ClearCaptured();
  Open();
  for (int generation : {1, 2}) {
    EXPECT_TRUE(engine::StoreRecovery::Diagnose(Backup(generation), 1000).Sound()) << generation;
  }
  EXPECT_EQ(log_.CountCapturedContaining(LogLevel::Warning,
                                         "The backup " + Backup(1).string() + " is unusable"),
            1);
}

// A session killed with its log not yet folded into the file: every write it made is there,
// a copy of the log as it was found is kept and named, and a clean start removes that copy.
TEST_F(Recovery, ALogLeftByAKilledGameIsKeptUntilTheNextCleanStart) {
  ASSERT_TRUE(prefstest::RunAndKill([this](const std::function<void()>& killHere) {
    auto store = Open();
    store->SetInt("coint", 200);
    store->SetInt("highscoreOfRoad Trip", 740);
    killHere();
  }));
  const fs::path wal = File().string() + "-wal";
  ASSERT_GT(fs::file_size(wal), 0u);
  const Bytes log = ReadFile(wal);
  const fs::path kept = folder_.Path() / "prefs.sqlite3-wal.unclean-20231114-221320";
  {
    auto store = Open();
    EXPECT_EQ(store->GetInt("coint"), 200);
    EXPECT_EQ(store->GetInt("highscoreOfRoad Trip"), 740);
    EXPECT_EQ(ReadFile(kept), log);
    EXPECT_EQ(log_.CountCapturedContaining(LogLevel::Warning, kept.string()), 1);
  }
  EXPECT_FALSE(fs::exists(wal));  // the clean exit left no log
  Open();
  EXPECT_FALSE(fs::exists(kept));
  EXPECT_EQ(log_.CountCapturedContaining(LogLevel::Info, "removed the kept log " + kept.string()),
            1);
  EXPECT_EQ(log_.CountCapturedContaining(LogLevel::Error, ""), 0);
}

// Another program reading the store keeps SQLite from removing the log at close; the game's
// own exit still folds it in.
TEST_F(Recovery, ACleanExitEmptiesTheLogEvenWithAnotherReaderOpen) {
  auto store = Open();
  store->SetInt("coint", 1);
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &reader), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(reader, "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr),
            SQLITE_OK);
  store->SetInt("coint", 2);
  store.reset();
  EXPECT_EQ(fs::file_size(File().string() + "-wal"), 0u);
  sqlite3_close(reader);
}
