/*
 * Loading leaves all state as it is, and the snapshot is a default record.
 */
#include "shop/special_offer_start_pack_data.h"

#include "shop/offer_bought_data.h"

void SpecialOfferStartPackData::LoadData(const OfferBoughtData*) {
  // TODO(unbuilt)
}

OfferBoughtData SpecialOfferStartPackData::GetSaveSnapshot() {
  // TODO(unbuilt)
  return {};
}
