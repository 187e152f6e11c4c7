#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/record.h"
#include "gamedata/save/saved_ranges.h"

// The saved form of `PlayerEqualityEvents`.
struct EqualityData {
  struct EventData {
    // A quest names its template by id; a save with an empty id names it by its place in the equality list.
    struct Quest {
      std::string StringId;
      int ID = -1;
      bool IsComplete = false;
      bool RewardTaken = false;
      int CurrentAmount = 0;

      RECORD(Quest, StringId, ID, IsComplete, RewardTaken, CurrentAmount)
      RANGES(Quest, {"ID", SavedRange::PlaceOrNone}, {"CurrentAmount", SavedRange::Amount})
    };

    std::string Id;
    // Absent until the equality screen has first shown the event.
    std::optional<std::vector<Quest>> Quests;
    bool Participating = false;
    int GamesCount = 0;
    int GamesGotFromAdsCount = 0;
    int GamesGotFromCrystalsCount = 0;
    int PlayerResult = 0;  // Seconds.

    RECORD(EventData, Id, Quests, Participating, GamesCount, GamesGotFromAdsCount, GamesGotFromCrystalsCount,
           PlayerResult)
    RANGES(EventData, {"GamesCount", SavedRange::Amount}, {"GamesGotFromAdsCount", SavedRange::Amount},
           {"GamesGotFromCrystalsCount", SavedRange::Amount}, {"PlayerResult", SavedRange::Seconds})
  };

  std::vector<EventData> Events;

  RECORD(EqualityData, Events)
};
