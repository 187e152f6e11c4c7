#include "platform/local/local_database.h"

#include "core/log.h"
#include "platform/local/storage/stored_tree.h"

namespace {

// A rule that chokes on a bad node must not lock out the operator who comes to mend that node.
void RunContained(const ServerSide::Rule& rule, Sqlite& sqlite, StoredTree& tree) {
  try {
    // A transaction inside the request's own, so a failure undoes this rule and lets the request
    // go on.
    sqlite.Transact(Sqlite::Access::Write, [&] { rule(tree); });
  } catch (const std::exception& error) {
    Log::Error("[Backend] A server rule failed: {}", error.what());
  }
}

void PlantContained(const std::string& name, const ServerSide::Rule& seed, Sqlite& sqlite, StoredTree& tree) {
  bool isPlanted = false;
  sqlite.Run("SELECT 1 FROM seeds WHERE name = ?", {name}, [&](Sqlite::Row) { isPlanted = true; });
  if (isPlanted) return;
  try {
    sqlite.Transact(Sqlite::Access::Write, [&] {
      seed(tree);
      // Noted in the same transaction as the seeding, so the two hold or fail together and a
      // failed seed is not taken for a planted one.
      sqlite.Run("INSERT INTO seeds VALUES (?)", {name});
    });
  } catch (const std::exception& error) {
    Log::Error("[Backend] The seed {} failed: {}", name, error.what());
  }
}

}  // namespace

template <class T>
void LocalDatabase::Request(Sqlite::Access access, Answer<Result<T>> answer,
                            std::function<T(ServerTransaction&)> work) {
  Enqueue([this, access, answer = std::move(answer), work = std::move(work), now = DateTime::UtcNow()] {
    if (!IsWorking()) return answer.Send(Outage());
    // The lists are copied here, so the file's thread does not read these members while the game
    // adds to them. `now` was taken when the request was made, and stays the same for everything
    // in it.
    file_.Run(answer, [this, access, work, now, rules = rules_, timed = timedRules_, seeds = seeds_](Sqlite& sqlite) {
      StoredTree tree(sqlite, serverKeys_, now);
      T result;
      std::vector<TimedRun> runs;
      // Even a plain read needs write access once there is a rule or seed that may write before
      // it.
      const bool mayWrite = !rules.empty() || !timed.empty() || !seeds.empty();
      try {
        sqlite.Transact(mayWrite ? Sqlite::Access::Write : access, [&] {
          NoteOthersWrites(sqlite);
          for (const auto& seed : seeds) PlantContained(seed->name, seed->fill, sqlite, tree);
          for (const auto& rule : rules) RunContained(*rule, sqlite, tree);
          runs = RunTimed(timed, sqlite, tree, now);
          result = work(tree);
        });
      } catch (...) {
        // Undone, but what a quiet rule saw may have changed all the same.
        if (tree.Writes() > 0) ++fileWrites_;
        throw;
      }
      // Counted before Quieten stores the count; otherwise a rule that wrote would be woken by its
      // own write.
      if (tree.Writes() > 0) ++fileWrites_;
      Quieten(runs, tree);
      return result;
    });
  });
}

void LocalDatabase::NoteOthersWrites(Sqlite& sqlite) {
  std::int64_t version = 0;
  sqlite.Run("PRAGMA data_version", {}, [&](Sqlite::Row row) { version = row.Value(0).TryInt64().value_or(0); });
  if (dataVersion_ && *dataVersion_ != version) ++fileWrites_;
  dataVersion_ = version;
}

std::vector<LocalDatabase::TimedRun> LocalDatabase::RunTimed(const TimedRules& timed, Sqlite& sqlite, StoredTree& tree,
                                                             DateTime now) const {
  std::vector<TimedRun> runs;
  for (const auto& rule : timed) {
    const QuietSpan& quiet = rule->quiet;
    // With a span from 10 until 20, the rule is skipped at 19 and runs at 20; a clock set back
    // before 10 runs it too.
    if (rule->isQuiet && rule->quietAtWrite == fileWrites_ && quiet.from <= now && now < quiet.until) continue;
    // Cleared before the run: if the rule throws or the request is undone, it stays due.
    rule->isQuiet = false;
    try {
      QuietSpan span;
      sqlite.Transact(Sqlite::Access::Write, [&] { span = rule->rule(tree); });
      runs.push_back({rule, span, tree.Writes()});
    } catch (const std::exception& error) {
      Log::Error("[Backend] A server rule failed: {}", error.what());
    }
  }
  return runs;
}

void LocalDatabase::Quieten(const std::vector<TimedRun>& runs, const StoredTree& tree) {
  for (const TimedRun& run : runs) {
    // Two rules that each write once leave counts of 1 and 2. With 2 as the final count only the
    // second goes quiet, since its write may have given the first new work.
    if (run.writesAfter != tree.Writes()) continue;
    run.timed->isQuiet = true;
    run.timed->quiet = run.quiet;
    run.timed->quietAtWrite = fileWrites_;
  }
}

void LocalDatabase::Read(const DatabasePath& path, const std::optional<DatabaseOrder>& order,
                         Answer<Result<DatabaseValue>> answer) {
  Request<DatabaseValue>(Sqlite::Access::Read, std::move(answer), [path, order](ServerTransaction& tree) {
    return order ? tree.Read(path, *order) : tree.Read(path);
  });
}

void LocalDatabase::Apply(std::vector<Write> writes, Answer<Result<>> answer) {
  Request<std::monostate>(Sqlite::Access::Write, std::move(answer),
                          [writes = std::move(writes)](ServerTransaction& tree) {
                            // All of them share the request's transaction, so a failure undoes
                            // them together.
                            for (const auto& [path, value] : writes) tree.Set(path, value);
                            return std::monostate();
                          });
}

void LocalDatabase::AddRule(Rule rule) { rules_.push_back(std::make_shared<Rule>(std::move(rule))); }

void LocalDatabase::AddTimedRule(TimedRule rule) {
  timedRules_.push_back(std::make_shared<Timed>(Timed{.rule = std::move(rule)}));
}

void LocalDatabase::AddSeed(std::string name, Rule seed) {
  seeds_.push_back(std::make_shared<const Seed>(Seed{std::move(name), std::move(seed)}));
}

void LocalDatabase::Call(const std::string& name, DatabaseValue argument, Answer<Result<DatabaseValue>> answer) {
  const auto function = functions_.find(name);
  if (function == functions_.end()) {
    return Enqueue(std::move(answer), [name] { return ServiceError{"There is no server function named " + name}; });
  }
  Request<DatabaseValue>(Sqlite::Access::Write, std::move(answer),
                         [function = function->second, argument = std::move(argument)](ServerTransaction& tree) {
                           return function(tree, argument);
                         });
}
