#include "shop/player_purchases.h"

#include "core/reset_each_run.h"
#include "shop/purchases_data.h"

namespace {

const ResetEachRun reset(PlayerPurchases::RotationEnabled, PlayerPurchases::RotationId,
                         PlayerPurchases::LastRefreshDate);

}  // namespace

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

void PlayerPurchases::UpdateRotation(const std::optional<std::string>&, bool) {
  // TODO(unbuilt)
}
