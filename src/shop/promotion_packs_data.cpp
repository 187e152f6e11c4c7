/*
 * Keeps the two flags for one-time packs already bought, shared class-wide, and moves them between
 * memory and their save record. A purchase sets its flag and saves at once through Save, which
 * also asks for the cloud copy.
 */
#include "shop/promotion_packs_data.h"

#include "core/reset_each_run.h"
#include "gamedata/save/persistence.h"
#include "shop/offer_bought_data.h"

namespace {

const ResetEachRun reset(PromotionPacksData::IsStartPackBought, PromotionPacksData::IsDonateOfferBought);

}  // namespace

void PromotionPacksData::Load(const OfferBoughtData* saved) {
  Persistence::Guard("PromotionPacksData", [&] {
    const OfferBoughtData data =
        Persistence::Load("OfferBoughtData_Promo", saved, LocalSaveManager::PromoStartPackPath);
    // Set only once the whole record is read, so a load that throws leaves both flags as they
    // were.
    IsStartPackBought = data.IsBought;
    IsDonateOfferBought = data.IsDonateOfferBought;
  });
}

void PromotionPacksData::Save() { Persistence::Save(GetSaveSnapshot(), LocalSaveManager::PromoStartPackPath, true); }

OfferBoughtData PromotionPacksData::GetSaveSnapshot() {
  return {.IsBought = IsStartPackBought, .IsDonateOfferBought = IsDonateOfferBought};
}

void PromotionPacksData::OnStartPackBounght() {
  IsStartPackBought = true;
  Save();
}

void PromotionPacksData::OnDonateOfferBounght() {
  IsDonateOfferBought = true;
  Save();
}
