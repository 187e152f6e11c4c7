#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/record.h"
#include "gamedata/save/saved_ranges.h"

// The saved form of `PlayerQuests`.
struct QuestsData {
  // A quest names its template by its place in the pool; the first-win quest is -10.
  struct Quest {
    static constexpr int kFirstWinQuestId = -10;
    int ID = 0;
    bool IsComplete = false;
    bool RewardTaken = false;
    int CurrentAmount = 0;

    RECORD(Quest, ID, IsComplete, RewardTaken, CurrentAmount)
    RANGES(Quest, {"ID", {kFirstWinQuestId, SavedRange::kMostPlace}}, {"CurrentAmount", SavedRange::Amount})
  };

  bool MoreQuests = false;
  std::string LastUpdateDate;
  std::string LastWeeklyUpdateDate;
  // The zone's offset at those midnights, in minutes east of UTC; absent in files of earlier versions.
  std::optional<int> LastUpdateOffset;
  std::optional<int> LastWeeklyUpdateOffset;
  int AvailableResetsCount = -1;  // Negative: as many as a new day brings.
  std::deque<bool> DailyRewardsTaken;
  std::vector<Quest> Quests;
  std::vector<Quest> WeeklyQuests;
  std::vector<int> UsedWeeklyQuestIds;
  int AdsWatched = 0;

  RECORD(QuestsData, MoreQuests, LastUpdateDate, LastWeeklyUpdateDate, AvailableResetsCount, DailyRewardsTaken, Quests,
         WeeklyQuests, UsedWeeklyQuestIds, AdsWatched, LastUpdateOffset, LastWeeklyUpdateOffset)
  RANGES(QuestsData, {"AvailableResetsCount", SavedRange::AmountOrUnset}, {"UsedWeeklyQuestIds", SavedRange::Place},
         {"AdsWatched", SavedRange::Amount}, {"LastUpdateOffset", SavedRange::ZoneOffset},
         {"LastWeeklyUpdateOffset", SavedRange::ZoneOffset})
};
