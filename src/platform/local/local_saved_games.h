#pragma once

#include "platform/local/stand_in.h"
#include "platform/saved_games.h"

class BackendFile;
class LocalGamesServices;

// Keeps each account's saved games in the backend file. There is no cache, and the last commit wins.
class LocalSavedGames final : public SavedGames, public StandIn {
 public:
  LocalSavedGames(BackendFile& file, const LocalGamesServices& gamesServices)
      : file_(file), gamesServices_(gamesServices) {}

  void Open(const std::string& name, DataSource source, ConflictStrategy strategy,
            Answer<Result<Metadata>> answer) override;
  void Read(const Metadata& game, Answer<Result<std::string>> answer) override;
  void Commit(const Metadata& game, std::string bytes, Answer<Result<>> answer) override;

 private:
  template <class T, class Work>
  void Request(const std::string& name, Answer<Result<T>> answer, Work work);

  BackendFile& file_;
  const LocalGamesServices& gamesServices_;
};
