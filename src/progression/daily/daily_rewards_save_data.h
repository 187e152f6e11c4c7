#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/record.h"
#include "gamedata/save/saved_ranges.h"

// The saved form of `DailyRewards::DailyRewardsManager`.
struct DailyRewardsSaveData {
  // One track.
  struct RewardsGroup {
    int Current = 0;
    bool HasGotReward = false;
    std::optional<std::string> LastClaimDate;  // UTC; none before the first claim.

    RECORD(RewardsGroup, Current, HasGotReward, LastClaimDate)
    RANGES(RewardsGroup, {"Current", SavedRange::Place})
  };

  static constexpr std::size_t kGroupCount = 4;

  bool BonusAvailable = false;
  std::string PickedCardId;  // A card kind by name, or empty.
  RewardsGroup MainRewards;
  // 1 chests, 2 crystals, 3 gold; 0 is left empty.
  std::vector<RewardsGroup> Rewards = std::vector<RewardsGroup>(kGroupCount);

  RECORD(DailyRewardsSaveData, BonusAvailable, PickedCardId, MainRewards, Rewards)
};
