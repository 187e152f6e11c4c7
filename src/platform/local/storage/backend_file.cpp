#include "platform/local/storage/backend_file.h"

#include <fmt/format.h>

namespace {

// The database is stored as its leaves. A leaf also names the list in which it orders a row: "board/ann/Score/" has
// the list "board/", the row "ann" and the key "Score".
constexpr std::array kSchema{
    "CREATE TABLE IF NOT EXISTS leaves (path TEXT PRIMARY KEY, list TEXT, row TEXT, key TEXT, value) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS leaves_in_order ON leaves (list, key, value, row)",
    "CREATE TABLE IF NOT EXISTS saved_games (user TEXT, name TEXT, content BLOB, PRIMARY KEY (user, name))",
    "CREATE TABLE IF NOT EXISTS seeds (name TEXT PRIMARY KEY)",
};

}  // namespace

void BackendFile::CreateTables(Sqlite& sqlite) {
  sqlite.Transact(Sqlite::Access::Write, [&] {
    for (const char* statement : kSchema) sqlite.Run(statement);
  });
}

Sqlite& BackendFile::Opened() {
  if (sqlite_) return *sqlite_;
  try {
    Sqlite sqlite(path_);
    CreateTables(sqlite);
    return sqlite_.emplace(std::move(sqlite));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("Cannot open the backend file {}: {}", path_.string(), error.what()));
  }
}
