/*
 * Turns calls on a node into reads and writes of the whole database, by joining paths and passing
 * the answer on. References and queries are values: each step returns a changed copy and leaves
 * the original as it was.
 */
#include "platform/database/database_reference.h"

DatabaseReference DatabaseReference::Child(const DatabasePath& path) const {
  DatabaseReference child = *this;
  child.path_ = path_ / path;
  return child;
}

void DatabaseReference::Get(Answer<Result<DatabaseValue>> answer) const {
  GetDatabase().Read(path_, std::nullopt, std::move(answer));
}

DatabaseQuery DatabaseReference::OrderByChild(const std::string& key) const {
  // "a/b" is refused because its last key is only "b".
  if (DatabasePath(key).Key() != key) throw std::invalid_argument("A query is ordered by one key, not by " + key);
  return {GetDatabase(), path_, {.byChild = key}};
}

void DatabaseReference::Set(DatabaseValue value, Answer<Result<>> answer) const {
  GetDatabase().Apply({{path_, std::move(value)}}, std::move(answer));
}

void DatabaseReference::Update(const DatabaseChanges& changes, Answer<Result<>> answer) const {
  std::vector<Database::Write> writes;
  // A bad path throws here, before anything is sent. The writes then go out in a single Apply,
  // which keeps them all or none.
  for (const auto& [path, value] : changes) writes.push_back({path_ / path, value});
  GetDatabase().Apply(std::move(writes), std::move(answer));
}

Database& DatabaseReference::GetDatabase() const {
  if (!database_) throw std::logic_error("A database reference was used before it was set");
  return *database_;
}

DatabaseQuery DatabaseQuery::StartAt(DatabaseValue bound) const {
  DatabaseQuery query = *this;
  query.order_.startAt = std::move(bound);
  return query;
}

DatabaseQuery DatabaseQuery::EndAt(DatabaseValue bound) const {
  DatabaseQuery query = *this;
  query.order_.endAt = std::move(bound);
  return query;
}

DatabaseQuery DatabaseQuery::Limited(int count, bool takesLast) const {
  DatabaseQuery query = *this;
  // A negative count becomes 0, which is still a limit, unlike an unset one.
  query.order_.limit = std::max(count, 0);
  query.order_.limitTakesLast = takesLast;
  return query;
}
