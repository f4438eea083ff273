#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::sqlite {

struct DatabaseCloser {
  void operator()(sqlite3* db) const;
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const;
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Opens a connection with extended result codes; on failure returns null and says why, with
// SQLite's result code in `code` when one is asked for.
Database Open(const std::filesystem::path& file, bool readOnly, std::string& error,
              int* code = nullptr);
Database OpenInMemory(std::string& error);
// Null on failure, with the reason in `error`.
Statement Prepare(sqlite3* db, std::string_view sql, std::string& error);
// Runs statements that return no rows worth reading.
bool Execute(sqlite3* db, std::string_view sql, std::string& error);
// Runs a one-row pragma and returns its first column as text ("" when there is none).
bool PragmaText(sqlite3* db, std::string_view sql, std::string& result, std::string& error,
                int* code = nullptr);
// SQLite's quick structural check; an empty result means the database is sound.
std::string QuickCheck(sqlite3* db);
// Copies the whole database `source` into a new self-contained file at `target` with SQLite's
// backup API. The copy is written beside `target` and renamed over it only once complete, so a
// crash never leaves a half-written `target`.
bool CopyDatabase(sqlite3* source, const std::filesystem::path& target, std::string& error);
// Whether the two databases hold the same tables with the same rows, value for value (the
// bytes of their files may still differ). False whenever either cannot be read.
bool SameContent(sqlite3* a, sqlite3* b);
// Writes what the system holds of `file` to the disk; false, saying why, when it cannot.
bool SyncFile(const std::filesystem::path& file, std::string& error);
// Makes a rename or a newly created file in `folder` survive a power cut.
void SyncFolder(const std::filesystem::path& folder);
// Binding text with its byte length keeps empty strings, quotes and embedded zero bytes intact.
int BindText(sqlite3_stmt* statement, int index, std::string_view text);

}  // namespace engine::sqlite
