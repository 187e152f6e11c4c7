#pragma once

#include <memory>
#include <vector>

#include "core/routine.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "progression/passes/season_pass_content.h"

class DatabaseValue;
template <class T>
class Result;

namespace SeasonPass {

// Reads the seasons from the backend, knows which one is running and which comes next, and tells the player's
// progress whenever it chooses again. It reloads the list every few minutes, retries sooner while it knows no season,
// and looks every second whether the current one has ended. It lives for the whole run.
class Controller final : public Component, public Single<Controller> {
 public:
  // Starts a read unless one is under way.
  static void LoadActualData();
  // Chooses the current and the next season from the list, and tells the progress.
  static void UpdateCurrentSeason();

  // The answer to a read, also on a failure of the service: keeps the seasons that this build may show, sorted by
  // start. A node that does not parse counts as a failure, and the list stays as it was.
  void OnSeasonsRead(const Result<DatabaseValue>& node);

  // Sorted by start. Replaced only by a read that yields at least one season.
  static inline std::vector<std::shared_ptr<const Content>> Seasons;
  // The last read succeeded, and a season had started by the last choice.
  static inline bool SeasonsDataLoaded = false;
  // The last season to have started, even once it has ended; null while none has.
  static inline std::shared_ptr<const Content> CurrentSeason;
  // The one after it in the list.
  static inline std::shared_ptr<const Content> NextSeason;

  int _dataUpdaterInterval = 300;       // Seconds between reloads.
  int dataInitDownloaderInterval = 30;  // Seconds between retries while no season is known.

 private:
  void OnStart() override;
  void Load();
  void Complete(bool success);
  Routine WatchExpiry();
  Routine Reload();
  Routine Retry();

  RoutineHandle retry_;
  bool loadingData = false;
};

}  // namespace SeasonPass
