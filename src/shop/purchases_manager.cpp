#include "shop/purchases_manager.h"

#include "gamedata/player_data.h"
#include "progression/quests/player_quests.h"

std::string PurchasesManager::GetItemPrice(std::string_view) {
  // TODO(unbuilt)
  return "";
}

void PurchasesManager::BuyAdditionalDailyRewards() {
  // TODO(unbuilt)
}

void PurchasesManager::OnMoreQuestsBought() { PlayerData::Quests->MoreQuestsBought(); }
