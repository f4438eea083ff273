#include "prefs/StoreRecovery.h"

#include <sqlite3.h>

#include <ctime>
#include <system_error>

#include "prefs/SqliteHandles.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};
constexpr const char* kEmptyFile = "the file is empty";

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += std::string(suffix);
  return result;
}

std::string Stamp(std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

std::uintmax_t SizeOr0(const fs::path& file) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  return ec ? 0 : size;
}

}  // namespace

StoreRecovery::StoreRecovery(fs::path storeFile, Logger& log, Clock now, int busyTimeoutMs)
    : storeFile_(std::move(storeFile)),
      log_(log),
      now_(std::move(now)),
      busyTimeoutMs_(busyTimeoutMs) {
  if (!now_) now_ = [] { return std::chrono::system_clock::now(); };
}

StoreRecovery::~StoreRecovery() {
  std::error_code ec;
  for (const auto& held : heldJournals_) fs::remove(held.second, ec);
}

StoreRecovery::Health StoreRecovery::Inspect() {
  std::error_code ec;
  for (const char* suffix : kJournalSuffixes) {
    const fs::path journal = WithSuffix(storeFile_, suffix);
    if (!fs::exists(journal, ec)) continue;
    const fs::path held = WithSuffix(journal, ".held");
    fs::remove(held, ec);
    fs::create_hard_link(journal, held, ec);
    if (ec) fs::copy_file(journal, held, ec);  // a folder without hard links
    if (!ec) heldJournals_.emplace_back(suffix, held);
  }
  Health health = Diagnose(storeFile_, busyTimeoutMs_);
  // Killed between creating the file and writing its first page: nothing was ever kept, so this
  // is a new store, not a lost one.
  if (health.reason == kEmptyFile && !fs::exists(BackupFile(1), ec) &&
      !fs::exists(BackupFile(2), ec)) {
    health = Health{};
  }
  return health;
}

StoreRecovery::Health StoreRecovery::Diagnose(const fs::path& file, int busyTimeoutMs) {
  using State = Health::State;
  // SQLite takes an empty file for an empty database, which would silently drop the player's
  // progress; a file that was written once is never empty again. A new database's first pages
  // may still sit in its write-ahead log, so the file is empty only when that log is too.
  if (SizeOr0(file) == 0 && SizeOr0(WithSuffix(file, "-wal")) == 0) {
    return {State::Damaged, kEmptyFile};
  }
  // Only SQLite's own verdicts on the bytes mean damage; locks, rights and I/O errors say
  // nothing about what the file holds.
  auto failed = [](int code, const std::string& error) -> Health {
    switch (code & 0xff) {
      case SQLITE_CORRUPT:
      case SQLITE_NOTADB:
        return {State::Damaged, error};
      case SQLITE_BUSY:
      case SQLITE_LOCKED:
        return {State::Unavailable, "another program is using the file (" + error + ")"};
      default:
        return {State::Unavailable, error};
    }
  };
  std::string error;
  int code = SQLITE_OK;
  sqlite::Database db = sqlite::Open(file, false, error, &code);
  if (!db) return failed(code, error);
  sqlite3_busy_timeout(db.get(), busyTimeoutMs);
  std::string result;
  if (!sqlite::PragmaText(db.get(), "PRAGMA quick_check(1)", result, error, &code)) {
    return failed(code, error);
  }
  if (result != "ok") return {State::Damaged, result};
  return {};
}

void StoreRecovery::KeepOrForgetUncleanLog() {
  const std::string prefix = storeFile_.filename().string() + "-wal.unclean-";
  std::error_code ec;
  for (const auto& [suffix, held] : heldJournals_) {
    if (std::string_view(suffix) != "-wal" || SizeOr0(held) == 0) continue;
    fs::path kept = storeFile_.parent_path() / (prefix + Stamp(now_()));
    for (int n = 2; fs::exists(kept, ec); ++n) {
      kept = storeFile_.parent_path() / (prefix + Stamp(now_()) + "." + std::to_string(n));
    }
    // A copy, not a link: the live log is rewritten in place by the coming session.
    fs::copy_file(held, kept, ec);
    if (ec) {
      log_.Error(
          "The last session did not end cleanly and its write-ahead log could not be kept"
          " as " +
          kept.string() + " (" + ec.message() + ")");
    } else {
      sqlite::SyncFolder(storeFile_.parent_path());
      log_.Warning("The last session did not end cleanly; kept a copy of its write-ahead log as " +
                   kept.string() + " until the next clean start");
    }
    return;
  }
  for (const auto& entry : fs::directory_iterator(storeFile_.parent_path(), ec)) {
    if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
    std::error_code removed;
    if (fs::remove(entry.path(), removed)) {
      log_.Info("The last session ended cleanly; removed the kept log " + entry.path().string());
    }
  }
}

fs::path StoreRecovery::BackupFile(int generation) const {
  fs::path file = storeFile_;
  file.replace_extension(".backup-" + std::to_string(generation) + storeFile_.extension().string());
  return file;
}

bool StoreRecovery::NewestBackupHolds(sqlite3* db) const {
  const fs::path newest = BackupFile(1);
  std::error_code ec;
  if (!fs::exists(newest, ec) || !Diagnose(newest, busyTimeoutMs_).Sound()) return false;
  std::string error;
  const sqlite::Database copy = sqlite::Open(newest, true, error);
  return copy && sqlite::SameContent(db, copy.get());
}

std::optional<fs::path> StoreRecovery::MoveAside(std::string& error) {
  const std::string base = storeFile_.filename().string() + ".damaged-" + Stamp(now_());
  fs::path aside = storeFile_.parent_path() / base;
  for (int n = 2; fs::exists(aside); ++n) {
    aside = storeFile_.parent_path() / (base + "." + std::to_string(n));
  }
  std::error_code ec;
  fs::rename(storeFile_, aside, ec);
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  // The journal files belong to the damaged file: kept beside it under its new name, so that
  // SQLite finds them if someone opens it, and so that they never join the restored file.
  for (const auto& [suffix, held] : heldJournals_) fs::rename(held, WithSuffix(aside, suffix), ec);
  heldJournals_.clear();
  for (const char* suffix : kJournalSuffixes) fs::remove(WithSuffix(storeFile_, suffix), ec);
  sqlite::SyncFolder(storeFile_.parent_path());
  return aside;
}

std::optional<fs::path> StoreRecovery::RestoreNewestBackup(std::string& notes) {
  for (int generation = 1; generation <= kGenerations; ++generation) {
    const fs::path backup = BackupFile(generation);
    if (!fs::exists(backup)) continue;
    const Health health = Diagnose(backup, busyTimeoutMs_);
    std::string error = health.reason;
    if (health.Sound()) {
      sqlite::Database source = sqlite::Open(backup, true, error);
      if (source && sqlite::CopyDatabase(source.get(), storeFile_, error)) return backup;
    }
    notes += "; the backup " + backup.string() + " is unusable too (" + error + ")";
  }
  return std::nullopt;
}

bool StoreRecovery::Recover(const std::string& reason) {
  std::string error;
  const std::optional<fs::path> aside = MoveAside(error);
  if (!aside) {
    log_.Error("Preference store " + storeFile_.string() + " is damaged (" + reason +
               ") and could not be moved aside (" + error + ")");
    return false;
  }
  std::string line = "Preference store " + storeFile_.string() + " is damaged (" + reason +
                     "); kept it as " + aside->string();
  if (const std::optional<fs::path> restored = RestoreNewestBackup(line)) {
    line += "; restored the backup " + restored->string();
  } else {
    line += "; no good backup, starting a fresh store";
  }
  log_.Error(line);
  return true;
}

void StoreRecovery::RestoreMissing() {
  std::string notes;
  if (const std::optional<fs::path> restored = RestoreNewestBackup(notes)) {
    log_.Warning("Preference store " + storeFile_.string() + " was missing; restored the backup " +
                 restored->string() + notes);
  } else if (!notes.empty()) {
    log_.Error("Preference store " + storeFile_.string() + " was missing" + notes +
               "; starting a fresh store");
  }
}

void StoreRecovery::Backup(sqlite3* db) {
  std::error_code ec;
  // A session that changed nothing leaves the newest copy as it is: copying it again would
  // only cost flushes, and would push the older generation out for no gain.
  if (NewestBackupHolds(db)) return;
  // Only a copy that passes the check moves down a generation: a bad one is written over by
  // the new copy, and the older good generation stays as it is.
  for (int generation = kGenerations; generation > 1; --generation) {
    const fs::path newer = BackupFile(generation - 1);
    if (!fs::exists(newer, ec)) continue;
    const Health health = Diagnose(newer, busyTimeoutMs_);
    if (health.Sound()) {
      fs::rename(newer, BackupFile(generation), ec);
    } else {
      log_.Warning("The backup " + newer.string() + " is unusable (" + health.reason +
                   "); it is replaced and " + BackupFile(generation).string() + " is kept");
    }
  }
  std::string error;
  if (!sqlite::CopyDatabase(db, BackupFile(1), error)) {
    log_.Error("Could not back up the preference store to " + BackupFile(1).string() + ": " +
               error);
  }
}

}  // namespace engine
