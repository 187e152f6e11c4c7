#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/database/database_value.h"

struct sqlite3;
struct sqlite3_stmt;

// One connection to an SQLite file in WAL mode, which other processes may be using too. Every error throws.
// Values reach a statement only as bound parameters.
class Sqlite {
 public:
  // A boolean is stored as a blob of one byte, which keeps it apart from the numbers.
  using Parameters = std::vector<DatabaseValue::Scalar>;

  class Row {
   public:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) {}
    std::string_view Bytes(int column) const;
    DatabaseValue Value(int column) const;

   private:
    sqlite3_stmt* statement_;
  };

  enum class Access { Read, Write };

  // Creates the file and its folder when they are missing.
  explicit Sqlite(const std::filesystem::path& file);

  // `onRow` must not run the same statement again.
  void Run(const std::string& sql, const Parameters& parameters = {}, const std::function<void(Row)>& onRow = {});
  // Undoes everything that `work` did when it throws. Transactions nest. Each write that reaches the file, a whole
  // transaction or one statement outside of one, is counted as one file write.
  void Transact(Access access, const std::function<void()>& work);

 private:
  void Check(int status) const;
  void SwitchToWriteAheadLog();
  sqlite3_stmt* Prepared(const std::string& sql);

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements_;
};
