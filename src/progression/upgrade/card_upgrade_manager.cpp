/*
 * Buys levels for cards and heroes and tells the upgrade screen through two signals. Both entry
 * points remember the kind on screen, clear the other one and pass the player's record to Upgrade.
 */
#include "progression/upgrade/card_upgrade_manager.h"

#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/upgrade/upgrade_sheet.h"
#include "shell/screen_manager.h"
#include "shell/sounds_manager.h"
#include "shell/ui_controller.h"

template <class Record>
void CardUpgradeManager::Upgrade(Record& record) {
  ScreenManager::Instance->ShowCardUpgradeScreen();
  // Raised before LevelUp, so the sheet still has the old level and stats for the screen to start
  // from.
  OnShown.Raise(UpgradeSheet::Of(record));
  if (!record.CanUpgradeAndHaveMoney()) return;

  record.LevelUp();
  SoundsManager::PlayCardUpgradeSound();
  OnUpgraded.Raise(UpgradeSheet::Of(record));
  UIController::Instance->UpdateDeckSelectionPanels(UIController::kCurrentDeck);
  UIController::Instance->UpdateCardsUI();
}

void CardUpgradeManager::UpgradeCard(const CardData& card) {
  hero_.reset();
  card_ = card.CardInfo.Type();
  Upgrade(PlayerData::CardOf(*card_));
}

void CardUpgradeManager::UpgradeHero(const HeroData& hero) {
  card_.reset();
  hero_ = hero.Hero.Type();
  Upgrade(PlayerData::HeroOf(*hero_));
}

// Checks the price before calling Upgrade, which would otherwise restart the screen without a
// purchase. At most one of the two kinds is set, so a tap buys one level.
void CardUpgradeManager::UpgradeClick() {
  if (card_ && PlayerData::CardOf(*card_).CanUpgradeAndHaveMoney()) Upgrade(PlayerData::CardOf(*card_));
  if (hero_ && PlayerData::HeroOf(*hero_).CanUpgradeAndHaveMoney()) Upgrade(PlayerData::HeroOf(*hero_));
}

void CardUpgradeManager::OkClick() {
  // A tap that lands while the screen fades must not buy anything.
  card_.reset();
  hero_.reset();
  ScreenManager::Instance->ShowScrollMenu();
  TutorialController::ClosedCardUpgrade();
}
