#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/record.h"
#include "gamedata/save/saved_ranges.h"

// The saved form of `PlayerPurchases`.
struct PurchasesData {
  struct PurchasedItem {
    std::string Id;  // A store product id.
    int Amount = 0;

    RECORD(PurchasedItem, Id, Amount)
    RANGES(PurchasedItem, {"Amount", SavedRange::Amount})
  };

  // Null for no map.
  std::optional<std::vector<PurchasedItem>> Purchases;
  bool RotationEnabled = false;
  int RotationId = 0;
  std::optional<std::string> LastRefreshDate;  // Local time; null while the rotation has not started.

  void SetPurchases(const std::map<std::string, int>* purchases);
  // A later item with the same id wins.
  std::map<std::string, int> GetPurchases() const;

  RECORD(PurchasesData, Purchases, RotationEnabled, RotationId, LastRefreshDate)
  RANGES(PurchasesData, {"RotationId", SavedRange::Place})
};
