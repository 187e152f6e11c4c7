#include "shop/purchases_manager.h"

std::string PurchasesManager::GetItemPrice(std::string_view) {
  // TODO(unbuilt)
  return "";
}

void PurchasesManager::BuyAdditionalDailyRewards() {
  // TODO(unbuilt)
}
