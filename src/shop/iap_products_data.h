#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/record.h"
#include "shop/special_offer_data.h"

// The store's products (assets/data/iap_products.json): the store's id of each of the 33 kinds, the packs of the
// special offers, and each product's price in US dollars as the analytics report of a purchase carries it. The
// player sees the store's own price texts, never these.
struct IAPProductsData {
  SpecialOfferStartPackData SOStartPack;
  SpecialOfferRoyalPackData SORoyalPack;
  SpecialOfferCrystalmaniaData SOCrystalmania;
  SpecialOfferLegendaryPackData SOLegendaryPack;
  SpecialOfferPathToSuccessData SOPathToSuccess;
  SpecialOfferLegendaryChestData SOLegendaryChest;
  SpecialOfferNew4LegendaryCardsData SONew4LegendaryCards;
  SpecialOfferNew3LegendaryCardsData SONew3LegendaryCards;
  SpecialOfferNew2LegendaryCardsData SONew2LegendaryCards;
  SpecialOfferNew1LegendaryCardData SONew1LegendaryCard;

  std::string SmallCrystalsId;
  std::string CrystalsBagId;
  std::string CrystalsChestId;
  std::string Crystals4Id;
  std::string Crystals5Id;
  std::string Crystals6Id;
  std::string StarterPackPromoId;
  // The double-legendary special promotion: two legendary chests.
  std::string ThreeDayPromoId;
  std::string VipPassId;
  std::string ProgressPackPromoId;
  std::string RevengePackPromoId;
  std::string DoubleCrystalPromoId;
  std::string DonateOfferPromoId;
  std::string StartPackOfferId;
  std::string RoyalPackOfferId;
  std::string CrystalManiaOfferId;
  std::string LegendaryPackOfferId;
  std::string PathToSuccessOfferId;
  std::string New4LegendaryCardsOfferId;
  std::string New3LegendaryCardsOfferId;
  std::string New2LegendaryCardsOfferId;
  std::string New1LegendaryCardOfferId;
  std::string SeasonPassId;
  std::string SeasonPass10LevelsId;
  std::string VipCoopId;
  std::string VipSoloId;
  std::string NoAdsId;
  std::string NoAdsOfferId;
  std::string MoreQuestsId;
  std::string X2GoldId;
  std::string X4CraftId;
  std::string SkillPointsId;
  std::string AdditionalDailyRewardsId;

  // By product id, such as "0.99$".
  std::map<std::string, std::string> NonLocalPrices;

  // All 33, in the order above.
  std::vector<std::string> AllIds() const;
  // Throws for an id that is none of the 33.
  const std::string& GetNonLocalPrice(const std::string& productId) const;
  // Every id is given, once, with its price.
  void Validate() const;

  RECORD(IAPProductsData, SOStartPack, SORoyalPack, SOCrystalmania, SOLegendaryPack, SOPathToSuccess, SOLegendaryChest,
         SONew4LegendaryCards, SONew3LegendaryCards, SONew2LegendaryCards, SONew1LegendaryCard, SmallCrystalsId,
         CrystalsBagId, CrystalsChestId, Crystals4Id, Crystals5Id, Crystals6Id, StarterPackPromoId, ThreeDayPromoId,
         VipPassId, ProgressPackPromoId, RevengePackPromoId, DoubleCrystalPromoId, DonateOfferPromoId, StartPackOfferId,
         RoyalPackOfferId, CrystalManiaOfferId, LegendaryPackOfferId, PathToSuccessOfferId, New4LegendaryCardsOfferId,
         New3LegendaryCardsOfferId, New2LegendaryCardsOfferId, New1LegendaryCardOfferId, SeasonPassId,
         SeasonPass10LevelsId, VipCoopId, VipSoloId, NoAdsId, NoAdsOfferId, MoreQuestsId, X2GoldId, X4CraftId,
         SkillPointsId, AdditionalDailyRewardsId, NonLocalPrices)
};
