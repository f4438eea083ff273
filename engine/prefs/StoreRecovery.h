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
//
// Damage is only what SQLite itself calls corrupt or not a database, a failing quick check, or
// an empty file. A file that is locked by another program or that the player may not read is
// unavailable, not damaged: nothing is moved, restored or rotated for it.
class StoreRecovery {
 public:
  // The clock only names moved-aside files; tests set it so names are predictable.
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  static constexpr int kGenerations = 2;

  struct Health {
    enum class State { Sound, Damaged, Unavailable };
    State state = State::Sound;
    std::string reason;  // empty when sound
    bool Sound() const { return state == State::Sound; }
  };

  // `busyTimeoutMs`: how long a check waits for another program holding the file.
  StoreRecovery(std::filesystem::path storeFile, Logger& log, Clock now, int busyTimeoutMs);
  StoreRecovery(const StoreRecovery&) = delete;
  StoreRecovery& operator=(const StoreRecovery&) = delete;
  ~StoreRecovery();

  // Checks the store file. Keeps hold of the journal files first: SQLite deletes a log it finds
  // unusable when the checking connection closes, and a damaged file's log belongs with it.
  Health Inspect();
  // The same check for any database file, journal files left to SQLite.
  static Health Diagnose(const std::filesystem::path& file, int busyTimeoutMs);
  // After an Inspect that found the file available. A write-ahead log that is not empty at a
  // start means the last session did not end cleanly: a copy of it is kept beside the store
  // (named in the log), since SQLite drops committed frames that follow a damaged one without a
  // word. A start with no log follows a clean exit and removes such copies again.
  void KeepOrForgetUncleanLog();
  // Generation 1 is the newest.
  std::filesystem::path BackupFile(int generation) const;

  // The store file is damaged: moves it aside and restores the newest good backup (or leaves no
  // file, so that a fresh store starts). False when the damaged file could not be moved.
  bool Recover(const std::string& reason);
  // The store file is missing, which a crash during recovery can leave behind: restores the
  // newest good backup if there is one.
  void RestoreMissing();
  // Shifts the generations down and copies `db` in as the newest; nothing when the newest is
  // sound and already holds what `db` holds.
  void Backup(sqlite3* db);

 private:
  bool NewestBackupHolds(sqlite3* db) const;
  std::optional<std::filesystem::path> MoveAside(std::string& error);
  // The backup restored, or nothing; `notes` collects why other backups were passed over.
  std::optional<std::filesystem::path> RestoreNewestBackup(std::string& notes);

  std::filesystem::path storeFile_;
  Logger& log_;
  Clock now_;
  int busyTimeoutMs_;
  // Links to (or copies of) the journal files as Inspect found them, by suffix.
  std::vector<std::pair<std::string, std::filesystem::path>> heldJournals_;
};

}  // namespace engine
