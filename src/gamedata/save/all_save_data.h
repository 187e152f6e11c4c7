/*
 * Gathers the features' separate records and two rating numbers into one serialisable value. The
 * records are only forward-declared, which shared_ptr allows, so code that looks inside one
 * includes that record's own header.
 */
#pragma once

#include <memory>

#include "core/record.h"
#include "gamedata/save/saved_ranges.h"

struct CraftingData;
struct DailyRewardsSaveData;
struct EqualityData;
struct FrequenciesData;
struct GeneralData;
struct OfferBoughtData;
struct OffersSaveData;
struct PurchasesData;
struct QuestsData;
struct SeasonPassData;
struct ShopSaveData;
struct StatsData;
struct TimingsData;
struct VipPassData;
namespace Location::Save {
struct SkillsData;
}

// The whole player state as one snapshot, which is what the cloud holds. Any record may be absent.
struct AllSaveData {
  // Check each pointer for null before following it. Copying a snapshot copies only the pointers,
  // so both copies share the same records.
  std::shared_ptr<VipPassData> VipPass;
  std::shared_ptr<StatsData> Stats;
  std::shared_ptr<TimingsData> Timings;
  std::shared_ptr<FrequenciesData> Frequencies;
  std::shared_ptr<QuestsData> Quests;
  std::shared_ptr<GeneralData> General;
  std::shared_ptr<PurchasesData> Purchases;
  std::shared_ptr<CraftingData> Crafting;
  std::shared_ptr<SeasonPassData> SeasonPass;
  std::shared_ptr<EqualityData> Equality;
  std::shared_ptr<OfferBoughtData> StarterPackOffer;
  std::shared_ptr<OfferBoughtData> StarterPackPromo;
  std::shared_ptr<OffersSaveData> Offers;
  std::shared_ptr<ShopSaveData> Shop;
  std::shared_ptr<DailyRewardsSaveData> DailyRewards;
  std::shared_ptr<Location::Save::SkillsData> Skills;
  int RatingPoints = 0;
  int MaxRaitngPoints = 0;

  // A new field has to be listed here to be part of the record. RANGES names its fields by string,
  // so a renamed number must be changed there as well.
  RECORD(AllSaveData, VipPass, Stats, Timings, Frequencies, Quests, General, Purchases, Crafting, SeasonPass, Equality,
         StarterPackOffer, StarterPackPromo, Offers, Shop, DailyRewards, Skills, RatingPoints, MaxRaitngPoints)
  RANGES(AllSaveData, {"RatingPoints", SavedRange::AmountOrUnset}, {"MaxRaitngPoints", SavedRange::AmountOrUnset})
};
