/*
 * Formats a reward as one line of text and maps its type to the largest amount allowed in that
 * type's unit.
 */
#include "gamedata/event_reward.h"

#include <fmt/format.h>

#include "gamedata/reward_ranges.h"

const EventReward EventReward::Nothing;

std::string EventReward::ToString() const {
  return fmt::format("Place: {}. Type: {}. Amount: {}", Place, EnumName(Type), Amount);
}

std::optional<std::int32_t> EventReward::MostAmount(RewardType type) {
  switch (type) {
    case RewardType::NOTHING: return std::nullopt;
    case RewardType::CRYSTALS_CONST_AMOUNT: return RewardRange::kMostCrystals;
    case RewardType::CRYSTALS_PRIZE_FUND_PERCENT: return RewardRange::kMostPercent;
    // The six chest kinds share this limit.
    default: return RewardRange::kMostChests;
  }
}
