#pragma once

#include "core/single.h"
#include "engine/scene/component.h"
#include "shop/iap_products_data.h"

// Sells the store's products for real money, and grants what they hold.
// TODO(unbuilt): the purchases, and its place in the main scene
class PurchasesManager final : public Component, public Single<PurchasesManager> {
 public:
  // Purchase handlers.
  static void OnMoreQuestsBought();

  IAPProductsData IAPData;
};
