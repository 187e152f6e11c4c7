#include "shell/ui_controller.h"

#include "battle/ui/in_game_ui_controller.h"

bool UIController::IsMatchWindowOpen() { return InGameUIController::WindowOpened; }

void UIController::SetMenuScrolling(bool) {
  // TODO(unbuilt): ScrollingMenu::SetScrollingState
}

void UIController::UpdateCurrencies() {
  // TODO(unbuilt)
}

void UIController::OnCoinsChanged() {
  // TODO(unbuilt)
}

void UIController::OnCrystalsChanged() {
  // TODO(unbuilt)
}

void UIController::OnRunesChanged() {
  // TODO(unbuilt)
}

void UIController::OnBlanksChanged() {
  // TODO(unbuilt)
}

void UIController::OnStarsChanged() {
  // TODO(unbuilt)
}

void UIController::OnFriendlyPointsChanged() {
  // TODO(unbuilt)
}

void UIController::OnRatingChanged() {
  // TODO(unbuilt)
}

void UIController::OnSkillPointsChanged() {
  // TODO(unbuilt)
}

void UIController::UpdateDeckSelectionPanels(int) {
  // TODO(unbuilt)
}

void UIController::UpdateCardsMenu() {
  // TODO(unbuilt)
}

void UIController::UpdateCardsUI() {
  // TODO(unbuilt)
}

void UIController::UpdateTheFightMenu() {
  // TODO(unbuilt)
}

void UIController::OnCardUpdate() {
  // TODO(unbuilt)
}

void UIController::UpdateTopMenu() {
  // TODO(unbuilt): TopMenu's counters
}

void UIController::UpdateProfile() {
  // TODO(unbuilt): TheFightMenu::UpdateProfile
}

void UIController::UpdatePromoButtons(bool) {
  // TODO(unbuilt): TheFightMenu::UpdatePromoButtons
}

void UIController::UpdateGameModeButtons() {
  // TODO(unbuilt): TheFightMenu::UpdateGameModeButtons
}

void UIController::UpdateShopItemsPurchasedState() {
  // TODO(unbuilt): ShopMenu::UpdateItemsPurchasedState
}

void UIController::AllowSeasonPassProgressUpdate() {
  // TODO(unbuilt): TheFightMenu::CanUpdateSeasonPassProgress = true
}

void UIController::PlayRefillAnimation(int, int, Vec2) {
  // TODO(unbuilt)
}

void UIController::PlayPlusFriendlyPointsAnimation(Vec2) {
  // TODO(unbuilt)
}

void UIController::PlayPlusRatingPointsAnimation(Vec2) {
  // TODO(unbuilt)
}

void UIController::PlayPlusStarsAnimation(int, Vec2) {
  // TODO(unbuilt)
}

void UIController::PlayRunesAnimation(const RuneCounts&, bool, std::optional<Vec2>) {
  // TODO(unbuilt)
}

void UIController::PlayPlusBlanksAnimation(int, Vec2) {
  // TODO(unbuilt)
}

void UIController::PlaySkillPointsAnimation(int, Vec2) {
  // TODO(unbuilt)
}

void UIController::PlaySkillPointsVipPassAnimation(int, Vec2) {
  // TODO(unbuilt)
}
