#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "prefs/PreferenceStore.h"
#include "prefs/SqliteHandles.h"
#include "prefs/StoreRecovery.h"

namespace engine {

// The player's store: one SQLite database in the data folder. Write-ahead log with full
// synchronisation and one immediate transaction per write (or per batch), so a write that has
// returned survives a crash of the game and a power cut. Keys and values are bound as
// statement parameters with their byte lengths; no text is ever spliced into SQL.
//
// Reads come from a write-through cache of what this connection has read and written (absent
// keys too). Another program writing the file (singback-prefs while the game runs) is noticed
// through SQLite's data version, checked at most once per `recheckEvery`: a read sees such a
// change no later than that after it was committed. A failed write empties the cache, so that
// nothing is read back that the file does not hold.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;

  struct Options {
    StoreRecovery::Clock now;  // names moved-aside files; the system clock when empty
    int busyTimeoutMs = 5000;  // how long a write waits for another process holding the file
    // Copy a healthy file to the backups at open; when false, BackUp() does it later.
    bool backup = true;
    // How often reads look for other programs' writes; the steady clock when `steadyNow` is
    // empty.
    std::chrono::microseconds recheckEvery{1000};
    SteadyClock steadyNow;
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
  // Copies a file found healthy at open to the newest backup generation, unless the newest
  // backup already holds the same; once per session, and only when the open did not (a window
  // shows its first frame before paying for the copy). Does nothing for a store in memory.
  void BackUp();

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
  // One immediate transaction for the batch; the cache is left to the caller.
  bool Write(std::span<const PrefWrite> writes);
  // What `key` now holds, as this connection wrote it.
  void Remember(std::string_view key, std::optional<StoredPref> value);
  // Empties the cache when another connection has committed since the last look.
  void Revalidate() const;

  // Lookups by string_view without building a string.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
      return std::hash<std::string_view>{}(key);
    }
  };
  using Cache =
      std::unordered_map<std::string, std::optional<StoredPref>, KeyHash, std::equal_to<>>;
  static constexpr std::size_t kCacheLimit = 8192;

  std::filesystem::path file_;
  std::string notKept_;
  bool backupDue_ = false;  // healthy at open and not backed up yet
  StoreRecovery::Clock now_;
  int busyTimeoutMs_ = 5000;
  std::chrono::microseconds recheckEvery_{1000};
  SteadyClock steadyNow_;
  mutable Cache cache_;
  mutable std::chrono::steady_clock::time_point checkedAt_{};
  mutable std::int64_t seenVersion_ = -1;
  sqlite::Database db_;  // declared first: outlives the statements
  sqlite::Statement select_;
  sqlite::Statement selectAll_;
  sqlite::Statement upsert_;
  sqlite::Statement erase_;
  sqlite::Statement begin_;
  sqlite::Statement commit_;
  sqlite::Statement rollback_;
  sqlite::Statement version_;  // PRAGMA data_version
};

}  // namespace engine
