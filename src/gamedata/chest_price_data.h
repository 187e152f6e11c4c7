#pragma once

#include "core/record.h"

// An amount of one currency: the price of a chest or a shop item, or a reward.
struct ChestPriceData {
  // EVENT_REWARD marks a chest that an event gives away.
  enum class CurrencyType { COINS, CRYSTALS, FRIENDSHIP_POINTS, REAL_MONEY, EVENT_REWARD, RATING_POINTS };
  BOOST_DESCRIBE_NESTED_ENUM(CurrencyType, COINS, CRYSTALS, FRIENDSHIP_POINTS, REAL_MONEY, EVENT_REWARD, RATING_POINTS)

  bool IsCoins() const { return Currency == CurrencyType::COINS; }
  bool IsCrystals() const { return Currency == CurrencyType::CRYSTALS; }
  bool IsFriendship() const { return Currency == CurrencyType::FRIENDSHIP_POINTS; }

  CurrencyType Currency = CurrencyType::COINS;
  int Amount = 0;

  RECORD(ChestPriceData, Currency, Amount)
};
