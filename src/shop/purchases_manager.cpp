#include "shop/purchases_manager.h"

#include "gamedata/player_data.h"
#include "progression/quests/player_quests.h"

void PurchasesManager::OnMoreQuestsBought() { PlayerData::Quests->MoreQuestsBought(); }
