#pragma once

#include <functional>

#include "core/date_time.h"
#include "platform/database/database.h"

// The database as a server sees it: at once, and with no other client in between.
class ServerTransaction {
 public:
  // UTC, by the clock of the game whose request is being answered.
  virtual DateTime Now() const = 0;
  virtual std::string NewKey() = 0;

  virtual DatabaseValue Read(const DatabasePath& path) = 0;
  virtual DatabaseValue Read(const DatabasePath& path, const DatabaseOrder& order) = 0;
  virtual void Set(const DatabasePath& path, const DatabaseValue& value) = 0;

  void Update(const DatabasePath& path, const DatabaseChanges& changes) {
    for (const auto& [below, value] : changes) Set(path / below, value);
  }

 protected:
  ~ServerTransaction() = default;
};

// The work that a hosted backend does by itself, which the game lends to the stand-in. Install it before the first
// request. It runs on the stand-in's thread: it may use its transaction, the log and the values that it captured,
// and nothing else of the game.
class ServerSide {
 public:
  using Rule = std::function<void(ServerTransaction&)>;
  using Function = std::function<DatabaseValue(ServerTransaction&, const DatabaseValue& argument)>;

  // Runs before every read, write and call, in that request's transaction, so games that share the backend never do
  // the same work twice. A rule that throws is logged and undone, and the request goes on.
  virtual void AddRule(Rule rule) = 0;
  // For `Backend::CallFunction`. One that throws is undone, and its call fails.
  virtual void AddFunction(const std::string& name, Function function) = 0;

 protected:
  ~ServerSide() = default;
};
