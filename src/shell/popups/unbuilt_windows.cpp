// The show operations whose windows are not built yet. Each moves to its window's file.

#include "shell/popup_manager.h"

void PopupManager::ShowDailyRewardsWindow() {
  // TODO(unbuilt)
}

void PopupManager::ShowCancelCraftWindow() {
  // TODO(unbuilt)
}

void PopupManager::ShowEqualityQuests() {
  // TODO(unbuilt)
}

void PopupManager::ShowSeasonPassLevelUpWindow() {
  // TODO(unbuilt)
}

void PopupManager::ShowRandomPackWindow() {
  // TODO(unbuilt)
}

void PopupManager::ShowSpecialPromoWindow() {
  // TODO(unbuilt)
}

void PopupManager::ShowNoAdsRotationOffer() {
  // TODO(unbuilt)
}

void PopupManager::ShowNew3LegendaryCardsPromo(bool) {
  // TODO(unbuilt)
}

void PopupManager::ShowDonateOfferPromoWindow() {
  // TODO(unbuilt)
}

void PopupManager::ShowMoreQuestsPromo() {
  // TODO(unbuilt)
}

void PopupManager::ShowSkillPointsOffer() {
  // TODO(unbuilt)
}
