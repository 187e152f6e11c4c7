/*
 * Stores saved games as rows keyed by user and name. Open, Read and Commit all go through Request,
 * which queues the work, checks that it may run and hands it to the backend file with the user id.
 * The metadata holds just the name, so it is all that ties a Read or Commit to its Open.
 */
#include "platform/local/local_saved_games.h"

#include "platform/local/local_games_services.h"
#include "platform/local/storage/backend_file.h"

// `work` gets the file and the player's user id.
template <class T, class Work>
void LocalSavedGames::Request(const std::string& name, Answer<Result<T>> answer, Work work) {
  // The name is a reference that may be gone when the task runs, so only whether it is empty is
  // captured here. The checks go in order, and the first that fails decides the error.
  Enqueue([this, hasName = !name.empty(), answer = std::move(answer), work = std::move(work)] {
    if (!IsWorking()) return answer.Send(Outage());
    if (!gamesServices_.IsSignedIn()) return answer.Send(ServiceError{"AuthenticationError"});
    if (!hasName) return answer.Send(ServiceError{"BadInputError"});
    file_.Run(answer, [work, user = gamesServices_.Account().UserId()](Sqlite& sqlite) { return work(sqlite, user); });
  });
}

void LocalSavedGames::Open(const std::string& name, DataSource, ConflictStrategy, Answer<Result<Metadata>> answer) {
  // Does not look for the game, so a name that was never saved opens just as well.
  Request(name, std::move(answer), [name](Sqlite&, const std::string&) { return Metadata{name}; });
}

void LocalSavedGames::Read(const Metadata& game, Answer<Result<std::string>> answer) {
  Request(game.name, std::move(answer), [game](Sqlite& sqlite, const std::string& user) {
    // Stays empty when no row matches, so a game that was never committed reads as an empty
    // success, not as an error.
    std::string bytes;
    sqlite.Run("SELECT content FROM saved_games WHERE user = ? AND name = ?", {user, game.name},
               [&](Sqlite::Row row) { bytes = row.Bytes(0); });
    return bytes;
  });
}

void LocalSavedGames::Commit(const Metadata& game, std::string bytes, Answer<Result<>> answer) {
  Request(game.name, std::move(answer), [game, bytes = std::move(bytes)](Sqlite& sqlite, const std::string& user) {
    // The cast stores a blob whatever type the parameter is bound as.
    sqlite.Run("REPLACE INTO saved_games VALUES (?, ?, CAST(? AS BLOB))", {user, game.name, bytes});
    return Result<>();
  });
}
