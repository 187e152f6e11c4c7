#include "shop/player_purchases.h"

#include "core/reset_each_run.h"
#include "gamedata/save/persistence.h"
#include "shop/purchases_data.h"

namespace {

const ResetEachRun reset(PlayerPurchases::RotationEnabled, PlayerPurchases::RotationId,
                         PlayerPurchases::LastRefreshDate, PlayerPurchases::purchases);

}  // namespace

void PurchasesData::SetPurchases(const std::map<std::string, int>* counts) {
  if (!counts) return Purchases.reset();
  Purchases.emplace();
  for (const auto& [id, amount] : *counts) Purchases->push_back({id, amount});
}

std::map<std::string, int> PurchasesData::GetPurchases() const {
  std::map<std::string, int> counts;
  if (Purchases) {
    for (const PurchasedItem& item : *Purchases) counts[item.Id] = item.Amount;
  }
  return counts;
}

PlayerPurchases::PlayerPurchases(const PurchasesData* saved) {
  purchases.clear();
  Persistence::Guard("PlayerPurchases", [&] { Load(saved); });
}

void PlayerPurchases::Load(const PurchasesData* saved) {
  const PurchasesData data = Persistence::Load("PurchasesData", saved, LocalSaveManager::PurchasesPath);
  purchases = data.GetPurchases();
  RotationEnabled = data.RotationEnabled;
  // A negative index would point before the first member.
  RotationId = std::max(data.RotationId, 0);
  const std::optional<DateTime> date = Persistence::ReadDate(data.LastRefreshDate);
  if (date) LastRefreshDate = date;
  UpdateRotation(std::nullopt, false);
}

void PlayerPurchases::Save(bool saveToCloud) const {
  Persistence::Save(GetSaveSnapshot(), LocalSaveManager::PurchasesPath, saveToCloud);
}

PurchasesData PlayerPurchases::GetSaveSnapshot() const {
  PurchasesData data{.RotationEnabled = RotationEnabled,
                     .RotationId = RotationId,
                     .LastRefreshDate = Persistence::WriteDate(LastRefreshDate)};
  data.SetPurchases(&purchases);
  return data;
}

void PlayerPurchases::OnPurchaseDone(const std::optional<std::string>& productKey) {
  RotationEnabled = true;
  if (productKey) ++purchases[*productKey];
  // The rotation saves too, once it is built; the count must not wait for it.
  Save(true);
  UpdateRotation(productKey, true);
}

void PlayerPurchases::UpdateRotation(const std::optional<std::string>&, bool) {
  // TODO(unbuilt): the rotation of the fight page's promotions
}
