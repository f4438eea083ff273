/*
 * Keeps preferences in one SQLite table with a write-ahead log, behind a cache of values and known
 * absences. Open checks access, lets StoreRecovery restore or repair the file, then connects; if
 * that fails, the session runs on an in-memory database. A single-key read first lets Revalidate
 * drop a stale cache, then tries the cache, then the table. A batch runs in one transaction and
 * reaches the cache only after the commit; a failed write clears the cache. Prepared statements
 * are reused, so each use must end with a reset.
 */
#include "prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <system_error>
#include <variant>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Resets a statement when a read or write is done with it, whatever the way out.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;
  ~ResetOnExit() {
    // A statement left unreset after a row keeps its read transaction open, which holds back
    // checkpoints. Clearing the bindings drops pointers into the caller's text, which BindText
    // does not copy.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }

 private:
  sqlite3_stmt* statement_;
};

// Converts by the storage class of the value, not by a column type. The integer case sets no kind
// and so relies on the one a new StoredPref starts with; classes other than integer and text
// become a description for the getters' error lines.
StoredPref ColumnValue(sqlite3_stmt* statement, int column) {
  StoredPref value;
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      value.integer = sqlite3_column_int64(statement, column);
      break;
    case SQLITE_TEXT: {
      value.kind = PrefKind::Text;
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      // The explicit length keeps embedded zero bytes. The text is fetched before its size because
      // fetching may convert the encoding.
      value.text.assign(text ? text : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
      break;
    }
    case SQLITE_FLOAT:
      value.kind = PrefKind::Other;
      value.text = "the real number " + std::to_string(sqlite3_column_double(statement, column));
      break;
    case SQLITE_NULL:
      value.kind = PrefKind::Other;
      value.text = "nothing (NULL)";
      break;
    default:
      value.kind = PrefKind::Other;
      value.text =
          "a blob of " + std::to_string(sqlite3_column_bytes(statement, column)) + " bytes";
      break;
  }
  return value;
}

}  // namespace

// Why the folder or the store's files cannot be read and written by this player, or empty.
// Checked before anything else, so that a store the player may not use is never mistaken for a
// damaged one and no file of it is touched.
std::string SqlitePreferenceStore::Unreachable(const fs::path& folder, const fs::path& file) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return "cannot create the folder " + folder.string() + ": " + ec.message();
  // Write access to the folder matters as well as to the file: SQLite creates its log and
  // shared-memory files beside the database.
  if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
    return "the folder " + folder.string() + " cannot be read or written (" + std::strerror(errno) +
           ")";
  }
  for (const char* suffix : {"", "-wal", "-shm"}) {
    fs::path part = file;
    part += suffix;
    // A part that does not exist is fine, since SQLite creates what it needs; a lookup that fails
    // is a reason to stop.
    if (!fs::exists(part, ec)) {
      if (ec) return "cannot look at " + part.string() + ": " + ec.message();
      continue;
    }
    if (::access(part.c_str(), R_OK | W_OK) != 0) {
      return "the file " + part.string() + " cannot be read or written (" + std::strerror(errno) +
             ")";
    }
  }
  return {};
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& folder,
                                                                   Logger& log, Options options) {
  if (!options.now) options.now = [] { return std::chrono::system_clock::now(); };
  if (!options.steadyNow) options.steadyNow = [] { return std::chrono::steady_clock::now(); };
  // Builds an unconnected store with the options applied; the fallback at the end needs a second
  // one.
  auto fresh = [&log, &options] {
    auto store = std::make_unique<SqlitePreferenceStore>(log);
    store->now_ = options.now;
    store->busyTimeoutMs_ = options.busyTimeoutMs;
    store->recheckEvery_ = options.recheckEvery;
    store->steadyNow_ = options.steadyNow;
    return store;
  };
  auto store = fresh();
  const fs::path file = folder / kFileName;
  bool healthy = false;
  StoreRecovery recovery(file, log, options.now, options.busyTimeoutMs);
  std::string problem = Unreachable(folder, file);
  std::error_code ec;
  // With no file there is nothing to inspect. If RestoreMissing puts none in place, Connect
  // creates an empty one.
  if (problem.empty() && !fs::exists(file, ec)) {
    recovery.RestoreMissing();
  } else if (problem.empty()) {
    const StoreRecovery::Health health = recovery.Inspect();
    // A file that could not be examined is not treated as damaged: Recover is skipped and the
    // session goes to memory.
    if (health.state == StoreRecovery::Health::State::Unavailable) {
      problem = health.reason;
    } else {
      recovery.KeepOrForgetUncleanLog();
      healthy = health.Sound();
      if (!healthy && !recovery.Recover(health.reason)) {
        problem = "the damaged file is still in place";
      }
    }
  }

  if (problem.empty() && store->Connect(file, options.busyTimeoutMs, problem)) {
    // `healthy` tells of the file as it was found, so a new, restored or recovered store is not
    // marked for backup here. Without options.backup the mark stays, and a later BackUp call can
    // act on it.
    store->backupDue_ = healthy;
    if (options.backup) store->BackUp();
    return store;
  }
  log.Error("Cannot use the preference store " + file.string() + " (" + problem +
            "); this session's progress will not be kept");
  // A new store, so that nothing from a half-finished Connect, such as an open file connection,
  // carries over.
  store = fresh();
  store->notKept_ = problem;
  std::string error;
  // The store is returned even when this fails. Where its statements are null, Load finds nothing
  // and Commit returns false, so callers need no null check.
  if (!store->ConnectInMemory(error)) {
    log.Error("Cannot start an in-memory preference store either: " + error);
  }
  return store;
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  // A clean exit leaves an empty log, so that a log found at the next start tells of a session
  // that did not end cleanly. Statements are all reset between uses, so none holds a read.
  if (db_ && IsPersistent()) {
    sqlite3_exec(db_.get(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  }
}

bool SqlitePreferenceStore::Connect(const fs::path& file, int busyTimeoutMs, std::string& error) {
  db_ = sqlite::Open(file, false, error);
  if (!db_) return false;
  // SQLite may quietly open a write-protected file read-only although read-write was asked for, so
  // success alone does not prove that writes will work.
  if (sqlite3_db_readonly(db_.get(), "main") == 1) {
    error = "the file cannot be written";
    return false;
  }
  // Set before the first statement, so that the switch to WAL already waits for another
  // connection's lock.
  sqlite3_busy_timeout(db_.get(), busyTimeoutMs);
  std::string mode;
  if (!sqlite::PragmaText(db_.get(), "PRAGMA journal_mode=WAL", mode, error)) return false;
  if (mode != "wal") {
    error = "the write-ahead log is not available (journal mode " + mode + ")";
    return false;
  }
  // In WAL mode FULL flushes the log at each commit; with NORMAL, a power cut could undo commits
  // already reported as saved.
  if (!sqlite::Execute(db_.get(), "PRAGMA synchronous=FULL", error)) return false;
  if (!PrepareStatements(error)) return false;
  // Set last, so that file_ is filled in only once the connection is ready for use.
  file_ = file;
  return true;
}

bool SqlitePreferenceStore::ConnectInMemory(std::string& error) {
  db_ = sqlite::OpenInMemory(error);
  return db_ && PrepareStatements(error);
}

bool SqlitePreferenceStore::PrepareStatements(std::string& error) {
  // No declared type on `value`: integers and texts keep their own storage class.
  if (!sqlite::Execute(db_.get(),
                       "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) "
                       "WITHOUT ROWID",
                       error)) {
    return false;
  }
  sqlite3* db = db_.get();
  // SQLite resolves table names while preparing, so the table must exist by now. A failed Prepare
  // leaves a null pointer, and one test after the last of them catches it.
  select_ = sqlite::Prepare(db, "SELECT value FROM prefs WHERE key = ?1", error);
  selectAll_ = sqlite::Prepare(db, "SELECT key, value FROM prefs ORDER BY key", error);
  upsert_ = sqlite::Prepare(db,
                            "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                            "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                            error);
  erase_ = sqlite::Prepare(db, "DELETE FROM prefs WHERE key = ?1", error);
  // IMMEDIATE takes the write lock at the start, so a busy database stops the batch before any row
  // is written.
  begin_ = sqlite::Prepare(db, "BEGIN IMMEDIATE", error);
  commit_ = sqlite::Prepare(db, "COMMIT", error);
  rollback_ = sqlite::Prepare(db, "ROLLBACK", error);
  version_ = sqlite::Prepare(db, "PRAGMA data_version", error);
  if (!(select_ && selectAll_ && upsert_ && erase_ && begin_ && commit_ && rollback_ && version_))
    return false;
  Revalidate();  // the version the cache starts from
  return true;
}

std::string SqlitePreferenceStore::CheckIntegrity() const {
  if (!db_) return "no database is open";
  return sqlite::QuickCheck(db_.get());
}

void SqlitePreferenceStore::BackUp() {
  if (!backupDue_ || !IsPersistent()) return;
  // Cleared before the attempt, so a failed backup is not tried again on the next call.
  backupDue_ = false;
  StoreRecovery(file_, Log(), now_, busyTimeoutMs_).Backup(db_.get());
}

void SqlitePreferenceStore::Revalidate() const {
  const auto now = steadyNow_ ? steadyNow_() : std::chrono::steady_clock::now();
  // Limits how often SQLite is asked, at the price of seeing another connection's change late.
  // With recheckEvery_ at 2 s and a check at 0 s, a read at 1.5 s uses the cache as it is and one
  // at 2 s checks again. A negative seenVersion_ skips the wait.
  if (seenVersion_ >= 0 && now - checkedAt_ < recheckEvery_) return;
  checkedAt_ = now;
  sqlite3_stmt* statement = version_.get();
  ResetOnExit reset(statement);
  // Unreadable: nothing cached can be trusted, and the next read looks again.
  const std::int64_t version =
      sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
  // data_version moves when another connection commits, not for writes made through this one; that
  // is why Commit and Erase must update the cache themselves.
  if (version != seenVersion_ || version < 0) cache_.clear();
  seenVersion_ = version;
}

std::optional<StoredPref> SqlitePreferenceStore::Load(std::string_view key) const {
  if (!select_) return std::nullopt;
  Revalidate();
  // An entry holding nullopt is a hit too: it records that the key is absent and saves another
  // query.
  if (const auto cached = cache_.find(key); cached != cache_.end()) return cached->second;
  sqlite3_stmt* statement = select_.get();
  ResetOnExit reset(statement);
  sqlite::BindText(statement, 1, key);
  const int rc = sqlite3_step(statement);
  std::optional<StoredPref> value;
  if (rc == SQLITE_ROW) {
    value = ColumnValue(statement, 0);
  } else if (rc != SQLITE_DONE) {
    Log().Error("Cannot read preference \"" + std::string(key) +
                "\": " + sqlite3_errmsg(db_.get()) + "; reading the default");
    return value;  // not kept: the next read tries the file again
  }
  // The game's keys are a bounded set; this only guards against a caller inventing keys.
  if (cache_.size() >= kCacheLimit) cache_.clear();
  cache_.emplace(std::string(key), value);
  return value;
}

// Runs a statement that should return no row, and logs a failure before the reset. The bindings
// are cleared on the way out, so parameters must be bound again before each call.
bool SqlitePreferenceStore::Step(sqlite3_stmt* statement, std::string_view what,
                                 std::string_view key) {
  ResetOnExit reset(statement);
  if (sqlite3_step(statement) == SQLITE_DONE) return true;
  Log().Error("Cannot " + std::string(what) + " preference \"" + std::string(key) +
              "\": " + sqlite3_errmsg(db_.get()));
  return false;
}

bool SqlitePreferenceStore::Commit(std::span<const PrefWrite> writes) {
  if (!upsert_) return false;
  if (!Write(writes)) {
    // After a failure the cache may no longer match the file, for instance when a COMMIT went
    // wrong, so later reads go back to the table.
    cache_.clear();
    return false;
  }
  // Runs in batch order, so a key written twice is cached with its later value, as in the table.
  for (const PrefWrite& write : writes) Remember(write.key, StoredValueOf(write));
  return true;
}

// Records a committed value, or nullopt for a key known to be absent. Replacing an entry does not
// grow the cache, so only a new key can hit the limit; emptying it then costs rereads, not data,
// since the table holds what was committed.
void SqlitePreferenceStore::Remember(std::string_view key, std::optional<StoredPref> value) {
  if (auto cached = cache_.find(key); cached != cache_.end()) {
    cached->second = std::move(value);
    return;
  }
  if (cache_.size() >= kCacheLimit) cache_.clear();
  cache_.emplace(std::string(key), std::move(value));
}

bool SqlitePreferenceStore::Write(std::span<const PrefWrite> writes) {
  // Serves only to name the batch in log lines. An empty batch still begins and commits a
  // transaction.
  const std::string_view firstKey = writes.empty() ? std::string_view() : writes.front().key;
  if (!Step(begin_.get(), "start saving", firstKey)) return false;
  for (const PrefWrite& write : writes) {
    sqlite3_stmt* statement = upsert_.get();
    sqlite::BindText(statement, 1, write.key);
    if (const auto* integer = std::get_if<std::int32_t>(&write.value)) {
      sqlite3_bind_int64(statement, 2, *integer);
    } else {
      sqlite::BindText(statement, 2, std::get<std::string_view>(write.value));
    }
    if (!Step(statement, "save", write.key)) {
      // Undoes the upserts already made: if the third of three writes fails, the first two are not
      // kept either.
      Step(rollback_.get(), "roll back", write.key);
      return false;
    }
  }
  if (Step(commit_.get(), "save", firstKey)) return true;
  // A failed COMMIT may leave the transaction open; end it so the next write starts clean.
  if (!sqlite3_get_autocommit(db_.get())) Step(rollback_.get(), "roll back", firstKey);
  return false;
}

bool SqlitePreferenceStore::Erase(std::string_view key) {
  if (!erase_) return false;
  // No explicit transaction is needed, because a lone DELETE commits by itself. It also finishes
  // normally when no row matches, so erasing an absent key succeeds.
  sqlite::BindText(erase_.get(), 1, key);
  if (!Step(erase_.get(), "delete", key)) {
    cache_.clear();
    return false;
  }
  Remember(key, std::nullopt);
  return true;
}

// Reads the table directly, past the cache, so changes by other connections show without waiting
// for a recheck.
std::vector<PrefEntry> SqlitePreferenceStore::LoadAll() const {
  std::vector<PrefEntry> entries;
  if (!selectAll_) return entries;
  sqlite3_stmt* statement = selectAll_.get();
  ResetOnExit reset(statement);
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    entries.push_back(
        {std::string(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0))),
         ColumnValue(statement, 1)});
  }
  // The loop ends on an error as well as on the last row; after an error the entries read so far
  // are still returned.
  if (rc != SQLITE_DONE)
    Log().Error(std::string("Cannot list preferences: ") + sqlite3_errmsg(db_.get()));
  return entries;
}

}  // namespace engine
