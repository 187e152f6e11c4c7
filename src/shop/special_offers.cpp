/*
 * Stands between the saves, the store's grants and the offers page. While the page exists, loads
 * and grants are handed to it; before that they work on the local file, which the page reads when
 * it first loads.
 */
#include "shop/special_offers.h"

#include "core/reset_each_run.h"
#include "gamedata/save/persistence.h"
#include "shop/offers_save_data.h"
#include "shop/special_offer_data.h"

namespace {

const ResetEachRun reset(SpecialOffers::LastUpdateDate, SpecialOffers::CurrentPackId, SpecialOffers::CurrentPack2Id,
                         SpecialOffers::RandomOfferBought, SpecialOffers::RandomOffer2Bought,
                         SpecialOffers::Pack2Generated, SpecialOffers::BuyingAdditionalPack);

}  // namespace

OffersSaveData SpecialOffers::GetSaveSnapshot() {
  Persistence::LocalDay day = Persistence::WriteLocalDay(LastUpdateDate);
  return {.GenerationDate = std::move(day.date),
          .GenerationOffset = day.offset,
          .Offer2Generated = Pack2Generated,
          .CurrentOfferId = CurrentPackId,
          .CurrentOffer2Id = CurrentPack2Id,
          .OfferBought = RandomOfferBought,
          .Offer2Bought = RandomOffer2Bought};
}

// Before the page has loaded, the statics still hold their defaults, such as -1 for both ids, so
// the file is read instead of them.
std::optional<OffersSaveData> SpecialOffers::CloudSnapshot() {
  if (Instance) return GetSaveSnapshot();
  return LocalSaveManager::LoadObject<OffersSaveData>(LocalSaveManager::OffersPath);
}

void SpecialOffers::Save(bool saveToCloud) {
  Persistence::Save(GetSaveSnapshot(), LocalSaveManager::OffersPath, saveToCloud);
}

void SpecialOffers::LoadFromCloud(const OffersSaveData* data) {
  if (Instance) return Instance->Load(data);
  // With neither page nor record there is nothing to do, and the local file stays as it is.
  if (data) Persistence::Save(*data, LocalSaveManager::OffersPath, false);
}

void SpecialOffers::RandomOfferGranted() {
  if (Instance) return Instance->RandomOfferPurchased();
  // The whole record is read, one flag changed and the whole written back, so that the day's ids
  // and date survive the grant.
  OffersSaveData record =
      LocalSaveManager::LoadObject<OffersSaveData>(LocalSaveManager::OffersPath).value_or(OffersSaveData());
  (BuyingAdditionalPack ? record.Offer2Bought : record.OfferBought) = true;
  Persistence::Save(record, LocalSaveManager::OffersPath, true);
}

void SpecialOffers::StarterPackGranted() {
  if (Instance) return Instance->StarterPackPurchased();
  // Only the flag is saved here. The page draws the second slot itself once it finds the pack
  // bought.
  SpecialOfferStartPackData::PackBought();
}
