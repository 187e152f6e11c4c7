#pragma once

#include "platform/database/server_side.h"
#include "platform/local/stand_in.h"
#include "platform/local/storage/backend_file.h"
#include "platform/local/storage/key_maker.h"

// The realtime database in the backend file, with whatever server's side the game has lent it.
class LocalDatabase final : public Database, public ServerSide, public StandIn {
 public:
  explicit LocalDatabase(BackendFile& file) : file_(file) {}

  void Read(const DatabasePath& path, const std::optional<DatabaseOrder>& order,
            Answer<Result<DatabaseValue>> answer) override;
  void Apply(std::vector<Write> writes, Answer<Result<>> answer) override;
  std::string NewKey() override { return keys_.Next(DateTime::UtcNow()); }

  void AddRule(Rule rule) override;
  // Runs once in each backend file, before the rules first do: what the operators of a new backend would set up by
  // hand. The file remembers the seeds by name, so one that fails is tried again by the next request.
  void AddSeed(std::string name, Rule seed);
  void AddFunction(const std::string& name, Function function) override { functions_[name] = std::move(function); }

  // In line with the reads and writes, so that a later read sees what it did.
  void Call(const std::string& name, DatabaseValue argument, Answer<Result<DatabaseValue>> answer);

 private:
  using Rules = std::vector<std::shared_ptr<Rule>>;
  struct Seed {
    std::string name;
    Rule fill;
  };
  using Seeds = std::vector<std::shared_ptr<const Seed>>;

  template <class T>
  void Request(Sqlite::Access access, Answer<Result<T>> answer, std::function<T(ServerTransaction&)> work);

  BackendFile& file_;
  Rules rules_;
  Seeds seeds_;
  std::map<std::string, Function> functions_;
  KeyMaker keys_;
  KeyMaker serverKeys_;  // Belongs to the file's thread.
};
