// The show operations whose windows are not built yet. Each moves to its window's file.

#include "gamedata/player_data.h"
#include "progression/passes/season_pass_controller.h"
#include "progression/passes/season_pass_progress.h"
#include "shell/popup_manager.h"

void PopupManager::ShowMoreQuestsPromo() {
  // TODO(unbuilt): the more-quests promotion, which sells them through PurchasesManager::BuyMoreQuests
}

void PopupManager::ShowEqualityQuests() {
  // TODO(unbuilt)
}

void PopupManager::ShowRandomPackWindow() {
  // TODO(unbuilt)
}

void PopupManager::ShowSpecialPromoWindow() {
  // TODO(unbuilt): the double-legendary promotion, which sells it through PurchasesManager::BuyDoubleLegendary
}

void PopupManager::ShowNoAdsRotationOffer() {
  // TODO(unbuilt): the no-ads promotion, which sells it through PurchasesManager::BuyNoAds
}

void PopupManager::ShowNew3LegendaryCardsPromo(bool) {
  // TODO(unbuilt): the new-legendary-cards promotion, which sells them through
  // PurchasesManager::BuyOfferNew3LegendaryCards
}

void PopupManager::ShowDonateOfferPromoWindow() {
  // TODO(unbuilt): the donate offer, which sells it through PurchasesManager::BuyDonateOffer
}

void PopupManager::ShowRunesCraftingOffer() {
  // TODO(unbuilt): the crafting-speed offer, which sells it through PurchasesManager::BuyX4Craft
}

void PopupManager::ShowSkillPointsOffer() {
  // TODO(unbuilt): the skill-points offer, which sells them through PurchasesManager::BuySkillPoints
}

void PopupManager::ShowSeasonPassPromo() {
  if (PlayerData::SeasonPass->SeasonPassActive) return;
  if (!SeasonPass::Controller::CurrentSeason) return ShowSeasonPassError();
  // TODO(unbuilt): the season pass promotion, which sells the pass and the pass with ten levels through
  // PurchasesManager::BuySeasonPass and BuySeasonPassAnd10Levels
}

void PopupManager::ShowPathToGloryPromo() {
  // TODO(unbuilt): the VIP pass promotion, which sells it through PurchasesManager::BuyPathToGlory
}
