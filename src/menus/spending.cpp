/*
 * Compares a crystal price with the player's balance, and spends the crystals only if they cover
 * it.
 */
#include "menus/spending.h"

#include "gamedata/player_data.h"
#include "shell/popup_manager.h"

bool CheckCrystals(int price) {
  if (PlayerData::Crystals >= price) return true;
  PopupManager::Instance->ShowNotEnoughCrystalsWindow();
  return false;
}

bool TrySpendCrystals(int price) {
  if (!CheckCrystals(price)) return false;
  PlayerData::SpendCrystals(price);
  return true;
}
