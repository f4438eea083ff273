#pragma once

#include <filesystem>
#include <memory>

#include "prefs/PreferenceStore.h"
#include "prefs/SqliteHandles.h"
#include "prefs/StoreRecovery.h"

namespace engine {

// The player's store: one SQLite database in the data folder. Write-ahead log with full
// synchronisation and one immediate transaction per write (or per batch), so a write that has
// returned survives a crash of the game and a power cut. Keys and values are bound as
// statement parameters with their byte lengths; no text is ever spliced into SQL.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  struct Options {
    StoreRecovery::Clock now;  // names moved-aside files; the system clock when empty
    int busyTimeoutMs = 5000;  // how long a write waits for another process holding the file
    bool backup = true;        // copy a healthy file to the backups at open
  };

  // Opens the store in `folder` (created if needed), checking and, where needed, recovering the
  // file first. Never fails: when no file can be used the store runs in memory, with an error
  // in the log saying that progress will not be kept. A store that stays locked by another
  // program past the busy timeout, or that the player may not read or write, runs in memory
  // with every file left exactly as it was.
  static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& folder,
                                                     Logger& log, Options options);
  static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& folder,
                                                     Logger& log) {
    return Open(folder, log, Options{});
  }

  explicit SqlitePreferenceStore(Logger& log) : PreferenceStore(log) {}
  ~SqlitePreferenceStore() override;

  // The database file, or empty when running in memory.
  const std::filesystem::path& File() const { return file_; }
  bool IsPersistent() const { return !file_.empty(); }
  // Why a store opened from a folder runs in memory (for the player's notice); empty otherwise.
  const std::string& NotKeptReason() const { return notKept_; }
  // SQLite's quick check of the open database; empty when sound.
  std::string CheckIntegrity() const;

 protected:
  std::optional<StoredPref> Load(std::string_view key) const override;
  bool Commit(std::span<const PrefWrite> writes) override;
  bool Erase(std::string_view key) override;
  std::vector<PrefEntry> LoadAll() const override;

 private:
  static std::string Unreachable(const std::filesystem::path& folder,
                                 const std::filesystem::path& file);
  bool Connect(const std::filesystem::path& file, int busyTimeoutMs, std::string& error);
  bool ConnectInMemory(std::string& error);
  bool PrepareStatements(std::string& error);
  bool Step(sqlite3_stmt* statement, std::string_view what, std::string_view key);

  std::filesystem::path file_;
  std::string notKept_;
  sqlite::Database db_;  // declared first: outlives the statements
  sqlite::Statement select_;
  sqlite::Statement selectAll_;
  sqlite::Statement upsert_;
  sqlite::Statement erase_;
  sqlite::Statement begin_;
  sqlite::Statement commit_;
  sqlite::Statement rollback_;
};

}  // namespace engine
