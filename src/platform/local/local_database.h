#pragma once

#include "platform/database/server_side.h"
#include "platform/local/stand_in.h"
#include "platform/local/storage/backend_file.h"
#include "platform/local/storage/key_maker.h"

class StoredTree;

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
  // A rule whose work waits for the clock, such as for the end of an event: it returns the span of time in which it
  // has nothing more to do, and is left out of the requests of that span until the file is written. So a start that
  // reads a thousand boards does not go through every event and every season before each of them.
  struct QuietSpan {
    DateTime from;
    DateTime until;  // Not within it.
  };
  using TimedRule = std::function<QuietSpan(ServerTransaction&)>;
  void AddTimedRule(TimedRule rule);

  // In line with the reads and writes, so that a later read sees what it did.
  void Call(const std::string& name, DatabaseValue argument, Answer<Result<DatabaseValue>> answer);

 private:
  using Rules = std::vector<std::shared_ptr<Rule>>;
  struct Seed {
    std::string name;
    Rule fill;
  };
  using Seeds = std::vector<std::shared_ptr<const Seed>>;
  // Belongs to the file's thread, as does all that it holds.
  struct Timed {
    TimedRule rule;
    bool isQuiet = false;
    QuietSpan quiet;
    std::uint64_t quietAtWrite = 0;  // The count of `fileWrites_` when it was last run.
  };
  using TimedRules = std::vector<std::shared_ptr<Timed>>;

  template <class T>
  void Request(Sqlite::Access access, Answer<Result<T>> answer, std::function<T(ServerTransaction&)> work);
  // On the file's thread: counts a write of another process to the file, which `fileWrites_` has not seen.
  void NoteOthersWrites(Sqlite& sqlite);
  struct TimedRun {
    std::shared_ptr<Timed> timed;
    QuietSpan quiet;
    int writesAfter = 0;  // The transaction's writes when it was done.
  };
  // Inside the request's transaction: those that are due, or that a write may have given work.
  std::vector<TimedRun> RunTimed(const TimedRules& timed, Sqlite& sqlite, StoredTree& tree, DateTime now) const;
  // Once the transaction has held: those that the request wrote nothing after stay quiet until their moment.
  void Quieten(const std::vector<TimedRun>& runs, const StoredTree& tree);

  BackendFile& file_;
  Rules rules_;
  TimedRules timedRules_;
  Seeds seeds_;
  std::map<std::string, Function> functions_;
  KeyMaker keys_;
  KeyMaker serverKeys_;  // Belongs to the file's thread.
  // The writes to the file that the file's thread knows of: its own transactions that wrote, whether they held or
  // were undone, and each time that another process was found to have written.
  std::uint64_t fileWrites_ = 0;
  std::optional<std::int64_t> dataVersion_;  // SQLite's count of the other processes' writes, as last read.
};
