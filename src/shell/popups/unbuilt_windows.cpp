// The show operations whose windows are not built yet. Each moves to its window's file.

#include "gamedata/player_data.h"
#include "progression/passes/season_pass_controller.h"
#include "progression/passes/season_pass_progress.h"
#include "shell/popup_manager.h"

void PopupManager::ShowMoreQuestsPromo() {
  // TODO(unbuilt)
}

void PopupManager::ShowEqualityQuests() {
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

void PopupManager::ShowRunesCraftingOffer() {
  // TODO(unbuilt)
}

void PopupManager::ShowSkillPointsOffer() {
  // TODO(unbuilt)
}

void PopupManager::ShowSeasonPassPromo() {
  if (PlayerData::SeasonPass->SeasonPassActive) return;
  if (!SeasonPass::Controller::CurrentSeason) return ShowSeasonPassError();
  // TODO(unbuilt): the season pass promotion, which sells the pass and the pass with ten levels
}

void PopupManager::ShowPathToGloryPromo() {
  // TODO(unbuilt)
}
