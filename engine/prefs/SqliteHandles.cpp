#include "prefs/SqliteHandles.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine::sqlite {

void DatabaseCloser::operator()(sqlite3* db) const {
  // close_v2 accepts a connection that still has statements: it lingers until the last one is
  // finalized, so a Database and its Statements may be destroyed in either order.
  sqlite3_close_v2(db);
}
void StatementFinalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

namespace {

Database OpenWith(const char* name, int flags, std::string& error, int* code = nullptr) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name, &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  // SQLite can hand back a handle even when opening fails, and that handle must be closed too, so
  // it is owned before rc is examined.
  Database db(raw);
  if (rc != SQLITE_OK) {
    // The message belongs to the connection, so it is copied before db is destroyed. With no
    // handle at all, only rc can be translated.
    error = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc);
    if (code != nullptr) *code = db ? sqlite3_extended_errcode(db.get()) : rc;
    return nullptr;
  }
  // From here on, calls on this connection return extended codes. A comparison with a basic code
  // such as SQLITE_BUSY needs the low byte only.
  sqlite3_extended_result_codes(db.get(), 1);
  return db;
}

}  // namespace

Database Open(const std::filesystem::path& file, bool readOnly, std::string& error, int* code) {
  const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  return OpenWith(file.c_str(), flags, error, code);
}

Database OpenInMemory(std::string& error) {
  return OpenWith(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
}

Statement Prepare(sqlite3* db, std::string_view sql, std::string& error) {
  sqlite3_stmt* raw = nullptr;
  // Only the first statement in `sql` is compiled, since the tail pointer is not asked for. The
  // persistent flag tells SQLite that the statement may be kept for long.
  const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                    SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  Statement statement(raw);
  // Blank or comment-only SQL prepares with SQLITE_OK but no statement; that counts as failure, so
  // callers never step a null one.
  if (rc != SQLITE_OK || !statement) {
    error = sqlite3_errmsg(db);
    return nullptr;
  }
  return statement;
}

bool Execute(sqlite3* db, std::string_view sql, std::string& error) {
  Statement statement = Prepare(db, sql, error);
  if (!statement) return false;
  int rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) {
    error = sqlite3_errmsg(db);
    return false;
  }
  return true;
}

bool PragmaText(sqlite3* db, std::string_view sql, std::string& result, std::string& error,
                int* code) {
  Statement statement = Prepare(db, sql, error);
  if (!statement) {
    if (code != nullptr) *code = sqlite3_extended_errcode(db);
    return false;
  }
  result.clear();
  int rc = sqlite3_step(statement.get());
  if (rc == SQLITE_ROW) {
    const auto* text = sqlite3_column_text(statement.get(), 0);
    // The text pointer dies with the next step, so it is copied first. The remaining rows are then
    // drained so that a late error still reaches rc.
    if (text) result.assign(reinterpret_cast<const char*>(text));
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    }
  }
  if (rc != SQLITE_DONE) {
    error = sqlite3_errmsg(db);
    if (code != nullptr) *code = sqlite3_extended_errcode(db);
    return false;
  }
  return true;
}

std::string QuickCheck(sqlite3* db) {
  std::string result;
  std::string error;
  // The argument 1 stops the check at the first problem. When the check itself cannot run, its
  // error text is returned, so that case does not read as sound.
  if (!PragmaText(db, "PRAGMA quick_check(1)", result, error)) return error;
  return result == "ok" ? std::string() : result;
}

bool CopyDatabase(sqlite3* source, const std::filesystem::path& target, std::string& error) {
  std::filesystem::path partial = target;
  partial += ".partial";
  std::error_code ec;
  // Removes what an interrupted copy may have left, so the backup does not start on an old file.
  std::filesystem::remove(partial, ec);
  {
    // This scope closes the connection before the flush and the rename, so SQLite has finished
    // with the file by then.
    Database copy = Open(partial, false, error);
    if (!copy) return false;
    // The half-made copy is worth nothing until renamed, so it needs no journal and no flush
    // of its own: one flush of the finished file below, before the rename, is enough.
    if (!Execute(copy.get(), "PRAGMA synchronous=OFF", error) ||
        !Execute(copy.get(), "PRAGMA journal_mode=MEMORY", error)) {
      return false;
    }
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source, "main");
    if (!backup) {
      error = sqlite3_errmsg(copy.get());
      return false;
    }
    // A page count of -1 copies the whole database in one step. The finish call must follow even a
    // failed step, because it releases the backup object.
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK) {
      error = sqlite3_errstr(stepped != SQLITE_DONE ? stepped : finished);
      return false;
    }
    // A copy of a WAL database is marked WAL too; a rollback journal keeps it one file.
    std::string mode;
    if (!PragmaText(copy.get(), "PRAGMA journal_mode=DELETE", mode, error)) return false;
  }
  // Without this flush, a power cut after the rename could leave the final name on data that never
  // reached the disk.
  if (!SyncFile(partial, error)) return false;
  std::filesystem::rename(partial, target, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  SyncFolder(target.parent_path());
  return true;
}

namespace {

bool SameValue(sqlite3_stmt* a, sqlite3_stmt* b, int column) {
  const int type = sqlite3_column_type(a, column);
  if (type != sqlite3_column_type(b, column)) return false;
  switch (type) {
    case SQLITE_NULL:
      return true;
    case SQLITE_INTEGER:
      return sqlite3_column_int64(a, column) == sqlite3_column_int64(b, column);
    case SQLITE_FLOAT: {
      const double x = sqlite3_column_double(a, column);
      const double y = sqlite3_column_double(b, column);
      // Compared bit for bit, which is stricter than ==: 0.0 and -0.0 are equal as numbers but
      // differ here.
      return std::memcmp(&x, &y, sizeof x) == 0;
    }
    default: {
      // The blob is fetched before its size because fetching may convert the value. A zero-length
      // value can give a null pointer, which must not reach memcmp.
      const void* x = sqlite3_column_blob(a, column);
      const void* y = sqlite3_column_blob(b, column);
      const int size = sqlite3_column_bytes(a, column);
      return size == sqlite3_column_bytes(b, column) && (size == 0 || std::memcmp(x, y, size) == 0);
    }
  }
}

// Both queries give the same rows in the same order, value for value and type for type.
bool SameRows(sqlite3* a, sqlite3* b, const std::string& sql) {
  std::string error;
  Statement x = Prepare(a, sql, error);
  Statement y = Prepare(b, sql, error);
  if (!x || !y) return false;
  for (;;) {
    const int rx = sqlite3_step(x.get());
    const int ry = sqlite3_step(y.get());
    // A row on one side against the end on the other means a different number of rows. Equal codes
    // that are neither row nor done are a failed read, which counts as different.
    if (rx != ry) return false;
    if (rx == SQLITE_DONE) return true;
    if (rx != SQLITE_ROW) return false;
    const int columns = sqlite3_column_count(x.get());
    if (columns != sqlite3_column_count(y.get())) return false;
    for (int c = 0; c < columns; ++c) {
      if (!SameValue(x.get(), y.get(), c)) return false;
    }
  }
}

// Doubles inner quotes so that the name stays a single SQL identifier: a"b becomes "a""b".
std::string Quoted(std::string_view name) {
  std::string quoted = "\"";
  for (const char c : name) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

}  // namespace

bool SameContent(sqlite3* a, sqlite3* b) {
  const std::string schema =
      "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY type, name";
  // Comparing schemas first means that each table listed from `a` also exists in `b` with the same
  // columns. The root page is not selected, because it depends on file layout, not content.
  if (!SameRows(a, b, schema)) return false;
  std::string error;
  Statement tables = Prepare(a, "SELECT name FROM sqlite_schema WHERE type = 'table'", error);
  if (!tables) return false;
  int rc;
  while ((rc = sqlite3_step(tables.get())) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0));
    // Equal schemas scan their tables in the same key order.
    if (name == nullptr || !SameRows(a, b, "SELECT * FROM " + Quoted(name))) return false;
  }
  // The loop also ends on an error, and then the tables seen so far prove nothing.
  return rc == SQLITE_DONE;
}

bool SyncFile(const std::filesystem::path& file, std::string& error) {
  const int fd = ::open(file.c_str(), O_RDWR);
  if (fd < 0 || ::fsync(fd) != 0) {
    // The message is built before close, which could change errno.
    error = "cannot flush " + file.string() + " to disk: " + std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return false;
  }
  ::close(fd);
  return true;
}

void SyncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which open would reject, so the current folder is
  // used. Failures are ignored: this flush is best effort.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // A null pointer would bind SQL NULL, not the empty string.
  const char* data = text.data() ? text.data() : "";
  // SQLITE_STATIC makes no copy, so the bytes behind `text` must stay alive and unchanged until
  // the binding is replaced or cleared.
  return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace engine::sqlite
