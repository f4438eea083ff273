#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Logger.h"

struct sqlite3;

namespace engine {

// Keeps what the player earned safe from a damaged store file. At start-up the store file is
// checked; a good file is copied to the newest of two backup generations; a damaged one is moved
// aside together with its journal files (never deleted) and the newest good backup takes its
// place. Every file it moves or restores is named in the log.
class StoreRecovery {
 public:
  // The clock only names moved-aside files; tests set it so names are predictable.
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  static constexpr int kGenerations = 2;

  StoreRecovery(std::filesystem::path storeFile, Logger& log, Clock now);
  StoreRecovery(const StoreRecovery&) = delete;
  StoreRecovery& operator=(const StoreRecovery&) = delete;
  ~StoreRecovery();

  // Why the store file cannot be used, or empty when it opens and passes the quick check.
  // Keeps hold of the journal files first: SQLite deletes a log it finds unusable when the
  // checking connection closes, and a damaged file's log belongs with it.
  std::string Inspect();
  // The same check for any database file, journal files left to SQLite.
  static std::string Diagnose(const std::filesystem::path& file);
  // Generation 1 is the newest.
  std::filesystem::path BackupFile(int generation) const;

  // The store file is damaged: moves it aside and restores the newest good backup (or leaves no
  // file, so that a fresh store starts). False when the damaged file could not be moved.
  bool Recover(const std::string& reason);
  // The store file is missing, which a crash during recovery can leave behind: restores the
  // newest good backup if there is one.
  void RestoreMissing();
  // Shifts the generations down and copies `db` in as the newest.
  void Backup(sqlite3* db);

 private:
  std::optional<std::filesystem::path> MoveAside(std::string& error);
  // The backup restored, or nothing; `notes` collects why other backups were passed over.
  std::optional<std::filesystem::path> RestoreNewestBackup(std::string& notes);

  std::filesystem::path storeFile_;
  Logger& log_;
  Clock now_;
  // Links to (or copies of) the journal files as Inspect found them, by suffix.
  std::vector<std::pair<std::string, std::filesystem::path>> heldJournals_;
};

}  // namespace engine
