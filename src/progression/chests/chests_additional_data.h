#pragma once

#include <vector>

#include "core/record.h"
#include "gamedata/card_type.h"
#include "gamedata/hero_type.h"

// The numbers that all chests share: assets/data/chests_additional_data.json.
struct ChestsAdditionalData {
  void Validate() const {
    Require(_coinsForMaxLevelCard >= 0 && _friendlyChestCost >= 0, "an amount cannot be negative");
  }

  // Paid for each item whose card or hero is at the top level already, however many copies it brings.
  int _coinsForMaxLevelCard = 0;
  // In friendship points.
  int _friendlyChestCost = 0;
  // These have to be found elsewhere first.
  std::vector<CardType> _nonDroppableCardsUntilOwned;
  std::vector<HeroType> _nonDroppableHeroesUntilOwned;

  RECORD(ChestsAdditionalData, _coinsForMaxLevelCard, _friendlyChestCost, _nonDroppableCardsUntilOwned,
         _nonDroppableHeroesUntilOwned)
};
