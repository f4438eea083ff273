// What only the file store does: the file itself, ranges of raw values, a folder it cannot use.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "core/Engine.h"
#include "prefs/MemoryPreferenceStore.h"
#include "prefs/PlayerPrefs.h"
#include "prefs/SqlitePreferenceStore.h"

using engine::SqlitePreferenceStore;

namespace {

// Opens the SQLite store on a fresh folder and checks its answers against the file, which the
// helpers reach over separate raw connections. Raw statements need the prefs table, so a store has
// to be opened before RawExec inserts or updates rows. Stores are locals of the test bodies, so
// they close before the fixture removes the folder. Errors are part of the expected result and are
// counted in the captured log. The last test covers the engine system that owns a store and needs
// no file.
class SqliteStore : public ::testing::Test {
 protected:
  // Capture starts here, before a test opens its store, because Open itself can log an error that
  // a test counts.
  SqliteStore() {
    log_.SetEcho(false);
    log_.StartCapture();
  }
  std::filesystem::path File() const { return folder_.Path() / SqlitePreferenceStore::kFileName; }
  // Writes through a connection of its own, as another program or an old build might.
  void RawExec(const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only; the calling test is marked as failed but runs
    // on.
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    // Waits up to two seconds for a lock held by the store's connection instead of failing at once
    // with SQLITE_BUSY.
    sqlite3_busy_timeout(db, 2000);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // The message stays null on success, and a std::string must not be built from null. The copy
    // also outlives the sqlite3_free below.
    const std::string error = message ? message : "";
    sqlite3_free(message);
    // Closed before the result is asserted, since a failing ASSERT would return and leave the
    // connection open.
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << error;
  }
  // Gives the first column of the first row as text, or an empty string when the statement yields
  // no row.
  std::string RawPragma(const std::string& pragma) {
    sqlite3* db = nullptr;
    sqlite3_open(File().c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, pragma.c_str(), -1, &statement, nullptr);
    std::string result;
    if (sqlite3_step(statement) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    // The column text belongs to the statement, so it has to be copied into result before this
    // call.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
  }

  TempFolder folder_;
  engine::Logger log_;
};

}  // namespace

TEST_F(SqliteStore, ValuesSurviveReopeningInAWriteAheadLoggedFile) {
  {
    auto store = SqlitePreferenceStore::Open(folder_.Path(), log_);
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->File(), File());
    store->SetInt("coint", 250);
    store->SetString("statusSongOf Road Trip", "bought");
  }
  // The first store was destroyed with its scope, so these values can come only from the file.
  auto store = SqlitePreferenceStore::Open(folder_.Path(), log_);
  EXPECT_EQ(store->GetInt("coint"), 250);
  EXPECT_EQ(store->GetString("statusSongOf Road Trip"), "bought");
  // WAL mode is recorded in the database file, so a new connection that never asked for it still
  // reports it.
  EXPECT_EQ(RawPragma("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(log_.CountCapturedContaining(engine::LogLevel::Error, ""), 0);
}

TEST_F(SqliteStore, StoredIntegersOutside32BitsAreErrorsNotWrapped) {
  // Opened only to create the file and its table; the temporary store is gone before the raw
  // insert runs.
  SqlitePreferenceStore::Open(folder_.Path(), log_);
  RawExec(
      "INSERT INTO prefs VALUES ('big', 4294967296), ('max', 2147483648), "
      "('min', -2147483649), ('real', 1.5), ('nothing', NULL), ('blob', x'01'), "
      "('edge', -2147483648)");
  auto store = SqlitePreferenceStore::Open(folder_.Path(), log_);
  // Cut to 32 bits, 4294967296 would read as 0 and 2147483648 as -2147483648. Each bad value must
  // give the default 9 and log one error naming its key.
  for (const char* key : {"big", "max", "min", "real", "nothing", "blob"}) {
    EXPECT_EQ(store->GetInt(key, 9), 9) << key;
    EXPECT_EQ(log_.CountCapturedContaining(engine::LogLevel::Error, key), 1) << key;
  }
  // The lowest 32-bit value is still in range. It is written as a subtraction because 2147483648
  // alone does not fit an int.
  EXPECT_EQ(store->GetInt("edge"), -2147483647 - 1);
  EXPECT_EQ(store->Read("big")->integer, 4294967296);  // kept for a tool to show
}

TEST_F(SqliteStore, AFolderThatCannotBeCreatedRunsInMemoryWithAnError) {
  // A regular file cannot have a folder inside it, so creating "taken/inner" must fail.
  std::ofstream(folder_.Path() / "taken") << "a file where the folder should be";
  auto store = SqlitePreferenceStore::Open(folder_.Path() / "taken" / "inner", log_);
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_TRUE(store->SetInt("coint", 5));
  EXPECT_EQ(store->GetInt("coint"), 5);
  EXPECT_EQ(log_.CountCapturedContaining(engine::LogLevel::Error, "will not be kept"), 1);
}

TEST_F(SqliteStore, AWriteBlockedByAnotherWriterFailsCleanlyAndChangesNothing) {
  SqlitePreferenceStore::Options options;
  // Keeps the blocked write below short: it gives up after about 50 ms.
  options.busyTimeoutMs = 50;
  auto store = SqlitePreferenceStore::Open(folder_.Path(), log_, options);
  store->SetInt("coint", 1);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once, without writing anything. In WAL mode readers carry
  // on, so the store can still read.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_FALSE(store->SetInt("coint", 2));
  EXPECT_EQ(store->GetInt("coint"), 1);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store->SetInt("coint", 3));  // no transaction left hanging
  EXPECT_EQ(store->GetInt("coint"), 3);
  EXPECT_EQ(log_.CountCapturedContaining(engine::LogLevel::Error, "coint"), 1);
}

TEST_F(SqliteStore, CachedReadsGiveBackExactlyWhatTheFileHolds) {
  auto store = SqlitePreferenceStore::Open(folder_.Path(), log_);
  // The explicit length keeps the bytes after the NUL; without it the string would end at "a".
  const std::string zero("a\0b", 3);
  ASSERT_TRUE(store->SetInt("max", 2147483647));
  ASSERT_TRUE(store->SetInt("min", -2147483647 - 1));
  ASSERT_TRUE(store->SetString("empty", ""));
  ASSERT_TRUE(store->SetString("zero", zero));
  ASSERT_TRUE(store->SetInt("kind", 3));
  ASSERT_TRUE(store->SetString("kind", "now text"));
  EXPECT_FALSE(store->HasKey("gone"));  // absent, and known to be
  ASSERT_TRUE(store->SetInt("gone", 1));
  ASSERT_TRUE(store->DeleteKey("gone"));
  const engine::PrefWrite batch[] = {{"pair one", 1}, {"pair two", std::string_view("two")}};
  ASSERT_TRUE(store->SetMany(batch));

  // Entries() reads the file itself.
  const std::vector<engine::PrefEntry> entries = store->Entries();
  // Seven keys remain: max, min, empty, zero, kind and the two pairs. "gone" was deleted, and
  // "kind" was replaced rather than added twice.
  ASSERT_EQ(entries.size(), 7u);
  for (const engine::PrefEntry& entry : entries) {
    const std::optional<engine::StoredPref> cached = store->Read(entry.key);
    ASSERT_TRUE(cached.has_value()) << entry.key;
    EXPECT_EQ(cached->kind, entry.value.kind) << entry.key;
    EXPECT_EQ(cached->integer, entry.value.integer) << entry.key;
    EXPECT_EQ(cached->text, entry.value.text) << entry.key;
  }
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_EQ(store->GetString("zero"), zero);
}

TEST_F(SqliteStore, AnotherProgramsWritesAreReadOnceTheRecheckIsDue) {
  SqlitePreferenceStore::Options options;
  std::chrono::steady_clock::time_point now{};
  // The store reads time through this reference, so the test moves the clock by changing now,
  // without sleeping.
  options.steadyNow = [&now] { return now; };
  auto store = SqlitePreferenceStore::Open(folder_.Path(), log_, options);
  ASSERT_TRUE(store->SetInt("coint", 1));
  ASSERT_TRUE(store->SetInt("stays", 7));
  ASSERT_EQ(store->GetInt("coint"), 1);
  // Makes the store look up an absent key, so the recheck must also replace a remembered absence.
  ASSERT_FALSE(store->HasKey("USER_NAME"));

  RawExec(
      "UPDATE prefs SET value = 2 WHERE key = 'coint'; "
      "INSERT INTO prefs VALUES ('USER_NAME', 'Ann')");
  // Exactly one full interval is enough for the recheck to be due.
  now += options.recheckEvery;
  EXPECT_EQ(store->GetInt("coint"), 2);
  EXPECT_EQ(store->GetString("USER_NAME"), "Ann");
  EXPECT_EQ(store->GetInt("stays"), 7);
  ASSERT_TRUE(store->SetInt("coint", 3));
  EXPECT_EQ(store->GetInt("coint"), 3);  // its own writes stay visible at once

  RawExec("DELETE FROM prefs WHERE key = 'stays'");
  now += options.recheckEvery;
  EXPECT_FALSE(store->HasKey("stays"));
}

TEST(PlayerPrefs, IsTheEngineSystemThatOwnsTheStore) {
  engine::Engine engine;
  auto store = std::make_unique<engine::MemoryPreferenceStore>(engine.Log());
  // Kept before the move, to show that the system hands out this very store and not another one.
  engine::PreferenceStore* raw = store.get();
  engine.AddSystem<engine::PlayerPrefs>(std::move(store));
  ASSERT_NE(engine.GetSystem<engine::PlayerPrefs>(), nullptr);
  EXPECT_EQ(&engine.GetSystem<engine::PlayerPrefs>()->Store(), raw);
  EXPECT_THROW(engine::PlayerPrefs(nullptr), std::invalid_argument);
}
