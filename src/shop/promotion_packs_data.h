#pragma once

#include "core/record.h"

struct OfferBoughtData;

// The promotion packs (assets/data/promotion_packs.json) and, class-wide, which of the one-time ones were bought.
// Amounts are whole coins and chests; the double-gold period is in days; prices are US dollars, shown until the store
// gives its own.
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

  float DoubleLegendaryPrice = 0;
  int DoubleCrystalsAmountInBag = 0;
  float DoubleCrystalsPrice = 0;
  float VipPassPrice = 0;
  int StartPackCoinsAmount = 0;  // With one legendary chest.
  float StartPackPrice = 0;
  int ProgressPackChestsAmount = 0;  // Epic chests.
  int ProgressPackCoinsAmount = 0;
  float ProgressPackPrice = 0;
  int RevengeChestsAmount = 0;  // Legendary chests.
  int RevengeCoinsAmount = 0;
  float RevengePrice = 0;
  int DonateLegendaryChests = 0;
  int DonateEpicChests = 0;
  int DonateCoins = 0;
  float DonatePrice = 0;
  float AdditionalDailyRewardsPrice = 0;
  float NoAdsPrice = 0;
  float NoAdsPromoPrice = 14.99f;
  float MoreQuestsPrice = 0;
  float X2GoldPrice = 0;
  float X4CraftPrice = 0;
  int X2GoldDurationInDays = 0;
  float SkillPointsPrice = 0;

  int DoubleCrystalsTotalAmount() const { return 2 * DoubleCrystalsAmountInBag; }

  RECORD(PromotionPacksData, DoubleLegendaryPrice, DoubleCrystalsAmountInBag, DoubleCrystalsPrice, VipPassPrice,
         StartPackCoinsAmount, StartPackPrice, ProgressPackChestsAmount, ProgressPackCoinsAmount, ProgressPackPrice,
         RevengeChestsAmount, RevengeCoinsAmount, RevengePrice, DonateLegendaryChests, DonateEpicChests, DonateCoins,
         DonatePrice, AdditionalDailyRewardsPrice, NoAdsPrice, NoAdsPromoPrice, MoreQuestsPrice, X2GoldPrice,
         X4CraftPrice, X2GoldDurationInDays, SkillPointsPrice)
};
