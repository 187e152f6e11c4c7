/*
 * Counts the player's store purchases and turns a rotation of promotions. Loading and
 * OnPurchaseDone both end in UpdateRotation, which rebuilds the list of promotions, decides
 * whether to step, saves and refreshes the buttons. The counts and the rotation's state are static
 * and outlast an instance, while RotationList belongs to the instance and is built anew in
 * UpdateRotation.
 */
#include "shop/player_purchases.h"

#include <algorithm>

#include "core/json.h"
#include "core/reset_each_run.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "gamedata/save/persistence.h"
#include "shell/ui_controller.h"
#include "shop/iap_products_data.h"
#include "shop/purchases_data.h"
#include "shop/purchases_manager.h"

namespace {

const ResetEachRun reset(PlayerPurchases::RotationEnabled, PlayerPurchases::RotationId,
                         PlayerPurchases::LastRefreshDate, PlayerPurchases::purchases);

// The ids of the store, also before the store itself is up, as while the player state loads.
const IAPProductsData& Products() {
  if (PurchasesManager::Instance) return PurchasesManager::Instance->IAPData;
  static const IAPProductsData data = LoadAsset<IAPProductsData>("iap_products");
  return data;
}

}  // namespace

void PurchasesData::SetPurchases(const std::map<std::string, int>* counts) {
  // Null is kept apart from an empty map: no list at all is saved instead of an empty one.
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
  // The map is static, so the counts of an earlier player object would linger if loading failed
  // before replacing them.
  purchases.clear();
  Persistence::Guard("PlayerPurchases", [&] { Load(saved); });
}

void PlayerPurchases::Load(const PurchasesData* saved) {
  const PurchasesData data = Persistence::Load("PurchasesData", saved, LocalSaveManager::PurchasesPath);
  purchases = data.GetPurchases();
  RotationEnabled = data.RotationEnabled;
  // A negative index would point before the first member.
  RotationId = data.RotationId;
  // The earliest date of the calendar stands for no date, and would only make the rotation step at once.
  const std::optional<DateTime> date = Persistence::ReadPastLocal(data.LastRefreshDate);
  if (date && *date != DateTime::Min()) LastRefreshDate = date;
  // With no product key, only the elapsed time can step the rotation here, and the save that
  // follows is not sent to the cloud.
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
  UpdateRotation(productKey, true);
}

void PlayerPurchases::UpdateRotation(const std::optional<std::string>& purchaseKey, bool saveToCloud) {
  if (!RotationEnabled) return;
  const IAPProductsData& products = Products();
  // Timings can still be null while the player state loads; ads then count as not removed.
  const bool noAds = PlayerData::Timings && PlayerData::Timings->NoAdsActive;
  RotationList = {products.DonateOfferPromoId};
  if (!noAds) RotationList.push_back(products.NoAdsOfferId);
  RotationList.push_back(products.ThreeDayPromoId);
  const int members = static_cast<int>(RotationList.size());
  // The list has two or three members, so a saved index may no longer fit. The double remainder
  // also brings negatives into range: with three members 5 becomes 2 and -1 becomes 2, and with
  // two members 2 becomes 0.
  RotationId = ((RotationId % members) + members) % members;

  // Buying the promotion that the index points at steps at once; a null key equals no member.
  if (LastRefreshDate) {
    const auto elapsed = static_cast<std::int64_t>((DateTime::Now() - *LastRefreshDate).TotalSeconds());
    // However long the player was away, the rotation moves on by one.
    if (RotationList[RotationId] == purchaseKey || elapsed >= PlayerData::InitDataValues.PromosRotationInterval) {
      IncrementRotationId(true);
    }
  } else {
    LastRefreshDate = DateTime::Now();
    RotationId = 0;
  }

  Save(saveToCloud);
  if (UIController::Instance) UIController::Instance->UpdatePromoButtons(false);
}

void PlayerPurchases::IncrementRotationId(bool updateDate) {
  // At least one, since a remainder by zero is undefined while the list is still empty.
  const int members = std::max(static_cast<int>(RotationList.size()), 1);
  RotationId = (RotationId + 1) % members;
  if (updateDate) LastRefreshDate = DateTime::Now();
}
