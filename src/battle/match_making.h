#pragma once

#include "core/single.h"
#include "engine/scene/component.h"
#include "gamedata/game_mode_type.h"

// The search before a match. Nobody is searched for, since opponents are generated: it shows the search window for a
// few seconds and then starts the match.
class MatchMaking final : public Component, public Single<MatchMaking> {
 public:
  // Replaces a search that is under way.
  void FindTheGame(GameModeType gameMode);
  void FindTheGame(int gameMode) { FindTheGame(static_cast<GameModeType>(gameMode)); }
  // Leaves the window to close itself.
  void CancelSearch();
  // A search is under way; none is without a connection.
  bool IsSearching() const { return search_.IsRunning(); }

  // The longest wait for an opponent or a partner, in seconds.
  int maxDelay = 4;

 private:
  Routine Search(float maxTime);

  GameModeType gameMode_ = GameModeType::PVP;
  RoutineHandle search_;
};
