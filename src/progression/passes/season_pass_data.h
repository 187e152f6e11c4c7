#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/record.h"
#include "gamedata/save/saved_ranges.h"

// The saved form of `SeasonPass::Progress`.
struct SeasonPassData {
  // Levels count from 1 within a season, which the backend gives; 0 is no level.
  static constexpr NumberRange kLevel{0, SavedRange::kMostPlace};

  // The flags of one level of the season.
  struct RewardData {
    int Level = 0;
    bool FreeUnlocked = false;
    bool FreeOpened = false;
    bool VIPUnlocked = false;
    bool VIPOpened = false;

    RECORD(RewardData, Level, FreeUnlocked, FreeOpened, VIPUnlocked, VIPOpened)
    RANGES(RewardData, {"Level", kLevel})
  };

  int Stars = 0;
  int MoneyBox = 0;
  std::optional<std::vector<std::string>> BoughtPassIds;
  std::string PassId;
  int Level = 0;
  std::optional<std::vector<RewardData>> Rewards;  // Absent when there are none.
  std::optional<std::string> MoneyBoxSpendDate;    // Local time.

  RECORD(SeasonPassData, Stars, MoneyBox, BoughtPassIds, PassId, Level, Rewards, MoneyBoxSpendDate)
  RANGES(SeasonPassData, {"Stars", SavedRange::Amount}, {"MoneyBox", SavedRange::Amount}, {"Level", kLevel})
};
