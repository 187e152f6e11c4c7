#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

  // Where no band applies: place 0, nothing, 0.
  static const EventReward Nothing;

  EventReward() = default;
  EventReward(std::int32_t place, RewardType type, std::int32_t amount) : Place(place), Type(type), Amount(amount) {}
  // A type that names no value is NOTHING.
  EventReward(std::int32_t place, std::string_view type, std::int32_t amount)
      : EventReward(place, ParseEnum<RewardType>(type).value_or(RewardType::NOTHING), amount) {}

  // The most that a band of that type may give (see RewardRange): chests, crystals or percent. None for NOTHING, which
  // gives nothing whatever its amount says.
  static std::optional<std::int32_t> MostAmount(RewardType type);

  // "Place: 1. Type: CHEST_EPIC. Amount: 2"
  std::string ToString() const;

  // The band's first place; it reaches to where the next band begins.
  std::int32_t Place = 0;
  RewardType Type = RewardType::NOTHING;
  // Chests, crystals or percent of the prize fund.
  std::int32_t Amount = 0;
};
