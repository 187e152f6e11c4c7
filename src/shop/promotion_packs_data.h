#pragma once

#include "core/record.h"

struct OfferBoughtData;

// The promotion packs (assets/data/promotion_packs.json) and, class-wide, which of the one-time ones were bought.
// Amounts are whole coins and chests; the double-gold period is in days.
struct PromotionPacksData {
  // Without a record it reads its local file.
  static void Load(const OfferBoughtData* saved);
  static void Save();
  static OfferBoughtData GetSaveSnapshot();
  // Their purchases set them; each is saved at once.
  static void OnStartPackBounght();
  static void OnDonateOfferBounght();

  static inline bool IsStartPackBought = false;
  static inline bool IsDonateOfferBought = false;

  int DoubleCrystalsAmountInBag = 0;
  int StartPackCoinsAmount = 0;      // With one legendary chest.
  int ProgressPackChestsAmount = 0;  // Epic chests.
  int ProgressPackCoinsAmount = 0;
  int RevengeChestsAmount = 0;  // Legendary chests.
  int RevengeCoinsAmount = 0;
  int DonateLegendaryChests = 0;
  int DonateEpicChests = 0;
  int DonateCoins = 0;
  int X2GoldDurationInDays = 0;

  int DoubleCrystalsTotalAmount() const { return 2 * DoubleCrystalsAmountInBag; }

  RECORD(PromotionPacksData, DoubleCrystalsAmountInBag, StartPackCoinsAmount, ProgressPackChestsAmount,
         ProgressPackCoinsAmount, RevengeChestsAmount, RevengeCoinsAmount, DonateLegendaryChests, DonateEpicChests,
         DonateCoins, X2GoldDurationInDays)
};
