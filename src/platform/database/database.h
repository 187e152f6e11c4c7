#pragma once

#include <map>
#include <optional>

#include "platform/answer.h"
#include "platform/database/database_path.h"
#include "platform/database/database_value.h"

// New values by path, relative to one node. They are written all or none; nothing removes a node.
using DatabaseChanges = std::map<std::string, DatabaseValue>;

// The children of a node in the order of one value that each of them holds: numbers, then texts, then booleans, with
// ties in the order of the keys' bytes. A child without that value is left out.
struct DatabaseOrder {
  std::string byChild;
  // Both are included. Nothing: no bound.
  DatabaseValue startAt;
  DatabaseValue endAt;
  std::optional<int> limit;
  bool limitTakesLast = false;
};

// The hosted backend's realtime JSON database. Nothing is kept on the device, and a read sees every write that was
// issued before it. The game goes through `DatabaseReference`s.
class Database {
 public:
  struct Write {
    DatabasePath path;
    DatabaseValue value;
  };

  virtual ~Database() = default;

  virtual void Read(const DatabasePath& path, const std::optional<DatabaseOrder>& order,
                    Answer<Result<DatabaseValue>> answer) = 0;
  // All or none.
  virtual void Apply(std::vector<Write> writes, Answer<Result<>> answer) = 0;
  // Unique among all clients, and later than the keys made before it. It writes nothing.
  virtual std::string NewKey() = 0;
};
