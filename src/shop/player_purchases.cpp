#include "shop/player_purchases.h"

#include "shop/purchases_data.h"

PlayerPurchases::PlayerPurchases(const PurchasesData*) {
  // TODO(unbuilt)
}

void PlayerPurchases::Save(bool) const {
  // TODO(unbuilt)
}

PurchasesData PlayerPurchases::GetSaveSnapshot() const {
  // TODO(unbuilt)
  return {};
}

void PlayerPurchases::OnPurchaseDone(const std::optional<std::string>&) {
  // TODO(unbuilt)
}
