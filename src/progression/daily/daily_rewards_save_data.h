#pragma once

#include "core/record.h"

// The saved form of `DailyRewards::DailyRewardsManager`.
struct DailyRewardsSaveData {
  // TODO(unbuilt)

  RECORD(DailyRewardsSaveData)
};
