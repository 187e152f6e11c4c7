#pragma once

#include "core/enum_names.h"

// What a band of final places in a live event wins.
struct EventReward {
  enum class RewardType {
    NOTHING,
    CHEST_FREE,
    CHEST_USUAL,
    CHEST_RARE,
    CHEST_EPIC,
    CHEST_LEGENDARY,
    CHEST_MYTHICAL,
    CRYSTALS_CONST_AMOUNT,
    CRYSTALS_PRIZE_FUND_PERCENT,
  };
  BOOST_DESCRIBE_NESTED_ENUM(RewardType, NOTHING, CHEST_FREE, CHEST_USUAL, CHEST_RARE, CHEST_EPIC, CHEST_LEGENDARY,
                             CHEST_MYTHICAL, CRYSTALS_CONST_AMOUNT, CRYSTALS_PRIZE_FUND_PERCENT)

  // The band's first place; it reaches to where the next band begins.
  int Place = 0;
  RewardType Type = RewardType::NOTHING;
  // Chests, crystals or percent of the prize fund.
  int Amount = 0;
};
