#include "shop/daily_deals.h"

#include "shop/shop_save_data.h"

void DailyDeals::Load(const ShopSaveData*) {
  // TODO(unbuilt)
}

ShopSaveData DailyDeals::GetSaveSnapshot() const {
  // TODO(unbuilt)
  return {};
}
