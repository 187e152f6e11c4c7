#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/record.h"
#include "gamedata/save/saved_ranges.h"

// The saved form of `DailyDeals`.
struct ShopSaveData {
  // One slot of the day's deals. Slot 0, the free chest, carries only `IsBought`.
  struct PromoItem {
    std::optional<std::string> ItemType;  // The name of the card or hero kind; none for an empty slot.
    int Cost = 0;                         // In coins.
    int Points = 0;
    bool IsHero = false;
    bool IsBought = false;

    bool operator==(const PromoItem&) const = default;

    RECORD(PromoItem, ItemType, Cost, Points, IsHero, IsBought)
    RANGES(PromoItem, {"Cost", SavedRange::Amount}, {"Points", SavedRange::Amount})
  };

  std::optional<std::string> GenerationDate;  // Local date of the draw; none before the first.
  std::optional<int> GenerationOffset;  // The zone's, at that date, in minutes east of UTC; absent in older files.
  int ResetsCount = -1;                 // Redraws left; -1 while not set.
  std::vector<PromoItem> PromoItems;    // Index = slot.

  bool operator==(const ShopSaveData&) const = default;

  RECORD(ShopSaveData, GenerationDate, ResetsCount, PromoItems, GenerationOffset)
  RANGES(ShopSaveData, {"ResetsCount", SavedRange::AmountOrUnset}, {"GenerationOffset", SavedRange::ZoneOffset})
};
