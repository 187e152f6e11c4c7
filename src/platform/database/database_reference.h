#pragma once

#include "platform/database/database.h"

class DatabaseQuery;

// One node of the realtime database, whether or not it holds anything. A malformed path throws at once.
//
//   const DatabaseReference root(Platform::Instance->database);
//   root.Child("boards").Child(id).OrderByChild("Score").LimitToLast(20).Get({*this, &Board::OnRowsRead});
class DatabaseReference {
 public:
  // Refers to nothing yet; reading or writing through it throws.
  DatabaseReference() = default;
  // The root.
  explicit DatabaseReference(Database& database) : database_(&database) {}

  explicit operator bool() const { return database_ != nullptr; }
  std::string Key() const { return path_.Key(); }

  DatabaseReference Child(const DatabasePath& path) const;
  // A child under a new, time-ordered key. It writes nothing.
  DatabaseReference Push() const { return Child(GetDatabase().NewKey()); }

  void Get(Answer<Result<DatabaseValue>> answer) const;
  DatabaseQuery OrderByChild(const std::string& key) const;

  // Replaces the node and everything under it.
  void Set(DatabaseValue value, Answer<Result<>> answer = {}) const;
  // Replaces the given paths and leaves the rest.
  void Update(const DatabaseChanges& changes, Answer<Result<>> answer = {}) const;

 private:
  Database& GetDatabase() const;

  Database* database_ = nullptr;
  DatabasePath path_;
};

// Some of a node's children, in order. Each operation gives a narrower query and leaves this one as it is.
class DatabaseQuery {
 public:
  DatabaseQuery(Database& database, DatabasePath path, DatabaseOrder order)
      : database_(&database), path_(std::move(path)), order_(std::move(order)) {}

  [[nodiscard]] DatabaseQuery StartAt(DatabaseValue bound) const;
  [[nodiscard]] DatabaseQuery EndAt(DatabaseValue bound) const;
  [[nodiscard]] DatabaseQuery LimitToFirst(int count) const { return Limited(count, false); }
  [[nodiscard]] DatabaseQuery LimitToLast(int count) const { return Limited(count, true); }

  // The answer's children are in ascending order, with either limit.
  void Get(Answer<Result<DatabaseValue>> answer) const { database_->Read(path_, order_, std::move(answer)); }

 private:
  DatabaseQuery Limited(int count, bool takesLast) const;

  Database* database_;
  DatabasePath path_;
  DatabaseOrder order_;
};
