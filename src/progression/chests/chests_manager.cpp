/*
 * Loads the chests once and maps rarities and event rewards to them. The static methods go through
 * Instance, so the manager must exist before they are called. The references and pointers they
 * return lead into its own list and are not the caller's to delete.
 */
#include "progression/chests/chests_manager.h"

#include "core/json.h"
#include "shell/popup_manager.h"

namespace {

struct ChestList {
  void Validate() const {
    // ChestOf uses a Kind as an index into this list, so the counts must agree. The order in the
    // data is not checked here.
    Require(chests.size() == EnumeratorsOf(ChestsManager::Kind()).size(), "there must be eleven chests");
  }

  std::vector<Chest> chests;

  RECORD(ChestList, chests)
};

}  // namespace

ChestsManager::ChestsManager() : chests_(LoadAsset<ChestList>("chests").chests) {}

const Chest& ChestsManager::GetRewardChest(CardRarity rarity) {
  switch (rarity) {
    case CardRarity::RARE: return RareChest();
    case CardRarity::EPIC: return EpicChest();
    case CardRarity::LEGENDARY: return LegendaryChest();
    case CardRarity::MYTHICAL: return MythicalChest();
    // COMMON lands here, as does a value without a case of its own.
    default: return UsualChest();
  }
}

const Chest* ChestsManager::GetRewardChest(const EventReward& reward) {
  using enum EventReward::RewardType;
  switch (reward.Type) {
    case CHEST_FREE: return &FreeShopChest();
    case CHEST_USUAL: return &UsualChest();
    case CHEST_RARE: return &RareChest();
    case CHEST_EPIC: return &EpicChest();
    case CHEST_LEGENDARY: return &LegendaryChest();
    case CHEST_MYTHICAL: return &MythicalChest();
    default: return nullptr;
  }
}

Picture ChestsManager::GetRewardLogo(const EventReward& reward) {
  const Chest* chest = GetRewardChest(reward);
  return chest ? chest->Logo() : Picture();
}

void ChestsManager::GiveHelpChest() {
  PopupManager::Instance->ShowChestWindow(HelpChest(), std::nullopt, 1, {}, /*openForAd=*/true);
}
