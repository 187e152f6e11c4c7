#pragma once

#include "platform/database/server_side.h"

class KeyMaker;
class Sqlite;

// The database's tree of values as it lies in the backend file, for the length of one transaction.
class StoredTree final : public ServerTransaction {
 public:
  StoredTree(Sqlite& sqlite, KeyMaker& keys, DateTime now) : sqlite_(sqlite), keys_(keys), now_(now) {}

  DateTime Now() const override { return now_; }
  std::string NewKey() override;
  DatabaseValue Read(const DatabasePath& path) override;
  DatabaseValue Read(const DatabasePath& path, const DatabaseOrder& order) override;
  void Set(const DatabasePath& path, const DatabaseValue& value) override;

  // How many times `Set` has been called in this transaction.
  int Writes() const { return writes_; }

 private:
  void InsertLeaves(const DatabasePath& path, const DatabaseValue& value);

  Sqlite& sqlite_;
  KeyMaker& keys_;
  DateTime now_;
  int writes_ = 0;
};
