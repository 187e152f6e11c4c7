#include "shop/special_offers.h"

#include "shop/offers_save_data.h"

void SpecialOffers::Load(const OffersSaveData*) {
  // TODO(unbuilt)
}

OffersSaveData SpecialOffers::GetSaveSnapshot() const {
  // TODO(unbuilt)
  return {};
}
