#pragma once

#include "core/record.h"

struct OfferBoughtData;

// The promotion packs (assets/data/promotion_packs.json) and, class-wide, which of the one-time ones were bought.
struct PromotionPacksData {
  // Without a record it reads its local file.
  static void Load(const OfferBoughtData* saved);
  static OfferBoughtData GetSaveSnapshot();

  static inline bool IsStartPackBought = false;
  static inline bool IsDonateOfferBought = false;

  int X2GoldDurationInDays = 0;

  RECORD(PromotionPacksData, X2GoldDurationInDays)
};
