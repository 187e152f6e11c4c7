#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/record.h"

// The saved form of `SeasonPass::Progress`.
struct SeasonPassData {
  // The flags of one level of the season.
  struct RewardData {
    int Level = 0;
    bool FreeUnlocked = false;
    bool FreeOpened = false;
    bool VIPUnlocked = false;
    bool VIPOpened = false;

    RECORD(RewardData, Level, FreeUnlocked, FreeOpened, VIPUnlocked, VIPOpened)
  };

  int Stars = 0;
  int MoneyBox = 0;
  std::optional<std::vector<std::string>> BoughtPassIds;
  std::string PassId;
  int Level = 0;
  std::optional<std::vector<RewardData>> Rewards;  // Absent when there are none.
  std::optional<std::string> MoneyBoxSpendDate;    // Local time.

  RECORD(SeasonPassData, Stars, MoneyBox, BoughtPassIds, PassId, Level, Rewards, MoneyBoxSpendDate)
};
