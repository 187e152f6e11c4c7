#pragma once

#include <string>
#include <string_view>

#include "core/single.h"
#include "engine/scene/component.h"
#include "shop/iap_products_data.h"

// Sells the store's products for real money, and grants what they hold.
// TODO(unbuilt): the purchases, and its place in the main scene
class PurchasesManager final : public Component, public Single<PurchasesManager> {
 public:
  // The store's price of a product in the player's currency; empty while the store has none.
  static std::string GetItemPrice(std::string_view productId);
  // The bonus tracks of the daily rewards.
  static void BuyAdditionalDailyRewards();
  // Purchase handlers.
  static void OnMoreQuestsBought();

  IAPProductsData IAPData;
};
