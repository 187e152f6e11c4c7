#include "shop/promotion_packs_data.h"

#include "shop/offer_bought_data.h"

void PromotionPacksData::Load(const OfferBoughtData*) {
  // TODO(unbuilt)
}

OfferBoughtData PromotionPacksData::GetSaveSnapshot() {
  // TODO(unbuilt)
  return {};
}
