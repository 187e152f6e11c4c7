#pragma once

#include <string>
#include <vector>

#include "core/record.h"

// The saved form of `PlayerVIPPass`.
struct VipPassData {
  // The flags of one step, both sides.
  struct RewardData {
    bool FreeUnlocked = false;
    bool FreeOpened = false;
    bool FreeSkillPointsTaken = false;
    bool VIPUnlocked = false;
    bool VIPOpened = false;
    bool VipSkillPointsTaken = false;

    RECORD(RewardData, FreeUnlocked, FreeOpened, FreeSkillPointsTaken, VIPUnlocked, VIPOpened, VipSkillPointsTaken)
  };

  std::string ActivationDate;  // UTC; empty while the pass was never bought.
  std::vector<RewardData> Rewards;

  RECORD(VipPassData, ActivationDate, Rewards)
};
