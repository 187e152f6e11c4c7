/*
 * Keeps one SQLite connection and a cache of its prepared statements. `Run` borrows a statement,
 * binds the parameters, steps through the rows and rewinds it for the next use. `Transact` issues
 * its own BEGIN and COMMIT through `Run`, and both read SQLite's autocommit flag to tell whether a
 * transaction is open.
 */
#include "platform/local/storage/sqlite.h"

#include <sqlite3.h>

#include <stdexcept>

#include "core/files.h"

namespace {

constexpr int kLongestWaitMilliseconds = 10000;
constexpr int kRetryMilliseconds = 10;

// SQLITE_STATIC makes SQLite keep the pointer without a copy, so the parameters must outlive the
// run; `Rewind` drops them at its end.
int Bind(sqlite3_stmt* statement, int index, const DatabaseValue::Scalar& value) {
  // SQLite sorts blobs after numbers and texts, which is why `StoredTree` can use `true` as the
  // upper end of a range.
  if (const auto* flag = std::get_if<bool>(&value)) {
    return sqlite3_bind_blob(statement, index, *flag ? "1" : "0", 1, SQLITE_STATIC);
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *whole);
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
  return sqlite3_bind_null(statement, index);
}

int Rewind(sqlite3_stmt* statement) {
  // The status is ignored because it only repeats the error of the last step, which `Run` has
  // checked.
  sqlite3_reset(statement);
  return sqlite3_clear_bindings(statement);
}

}  // namespace

// The view points into SQLite's memory and ends with the next step or the rewind, so a callback
// must copy what it keeps.
std::string_view Sqlite::Row::Bytes(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
  return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

DatabaseValue Sqlite::Row::Value(int column) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement_, column)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement_, column);
    case SQLITE_TEXT: return std::string(Bytes(column));
    case SQLITE_BLOB: return Bytes(column) == "1";
    default: return {};
  }
}

// Absolute, so that no name is taken for one of SQLite's special ones.
Sqlite::Sqlite(const std::filesystem::path& file)
    : file_(std::filesystem::absolute(file)), connection_(nullptr, sqlite3_close) {
  const std::filesystem::path& path = file_;
  std::filesystem::create_directories(path.parent_path());
  sqlite3* connection = nullptr;
  const int status = sqlite3_open(path.c_str(), &connection);
  // Owned before the check, for a failed open usually still gives a handle, which holds the
  // message and must be closed.
  connection_.reset(connection);
  Check(status);
  sqlite3_busy_timeout(connection, kLongestWaitMilliseconds);
  SwitchToWriteAheadLog();
  Run("PRAGMA synchronous = NORMAL");
}

void Sqlite::Run(const std::string& sql, const Parameters& parameters, const std::function<void(Row)>& onRow) {
  // This deleter rewinds and does not finalize: the statement stays in `statements_`, ready for
  // reuse even after a throw.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> running(Prepared(sql), Rewind);
  int index = 0;
  for (const auto& parameter : parameters) Check(Bind(running.get(), ++index, parameter));
  int status = SQLITE_OK;
  while ((status = sqlite3_step(running.get())) == SQLITE_ROW) {
    if (onRow) onRow(Row(running.get()));
  }
  Check(status);
  // Inside a transaction nothing is counted here, since `Transact` counts the whole once. COMMIT
  // turns autocommit back on, but SQLite calls it read-only, so it is not counted twice.
  if (sqlite3_get_autocommit(connection_.get()) != 0 && sqlite3_stmt_readonly(running.get()) == 0) {
    FileWrites::Count(file_);
  }
}

void Sqlite::Transact(Access access, const std::function<void()>& work) {
  // A nested call ignores `access`: the lock is the outer transaction's, and its own work lasts
  // only if that one commits.
  const bool isNested = sqlite3_get_autocommit(connection_.get()) == 0;
  // A writer takes the lock at once: one that began by reading could not wait for it.
  Run(isNested ? "SAVEPOINT nested" : access == Access::Write ? "BEGIN IMMEDIATE" : "BEGIN");
  try {
    work();
    Run(isNested ? "RELEASE nested" : "COMMIT");
    if (!isNested && access == Access::Write) FileWrites::Count(file_);
  } catch (...) {
    // After some errors SQLite has rolled back by itself, and this fails harmlessly.
    sqlite3_exec(connection_.get(), isNested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK", nullptr, nullptr,
                 nullptr);
    throw;
  }
}

void Sqlite::Check(int status) const {
  if (status != SQLITE_OK && status != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(connection_.get()));
}

// When two processes create the file at the same moment, this is the one statement that does not wait by itself.
void Sqlite::SwitchToWriteAheadLog() {
  // The first try comes at once; then, at 10 ms a pause, about 1000 more follow before a busy file
  // becomes an error.
  for (int waited = 0;; waited += sqlite3_sleep(kRetryMilliseconds)) {
    const int status = sqlite3_exec(connection_.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    if (status != SQLITE_BUSY || waited >= kLongestWaitMilliseconds) return Check(status);
  }
}

// Entries are never dropped, so each distinct SQL text costs one statement for the life of the
// connection. A text that fails to prepare is not kept.
sqlite3_stmt* Sqlite::Prepared(const std::string& sql) {
  if (const auto known = statements_.find(sql); known != statements_.end()) return known->second.get();
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr));
  statements_.try_emplace(sql, statement, sqlite3_finalize);
  return statement;
}
