/*
 * Offers a refill of a mode's games for crystals. SetGameMode stores the mode and derives the
 * price, the message and the emblem from it. BuyClick later uses the stored mode to decide which
 * refill to request from TheFightMenu, so the mode has to be set for each opening.
 */
#include "menus/fight/restore_games_window.h"

#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "menus/fight/game_mode_button.h"
#include "menus/fight/the_fight_menu.h"
#include "shell/localization_manager.h"
#include "shell/popup_manager.h"
#include "shell/widgets/sunburst.h"

void PopupManager::ShowRestoreGamesWindow(GameModeType mode) {
  auto& window = WindowIn<RestoreGamesWindow>(Slot::restore_games);
  ShowWindow(window);
  window.SetGameMode(mode);
}

RestoreGamesWindow::RestoreGamesWindow() : PopupWindow({.captionKey = "No_Games_Left_Key", .width = 620}) {
  auto& stage = Body().Add(At::Size(kFill, 190));
  stage.Add<Sunburst>(At::Center(300, 300));
  emblem_ = &stage.Add<Image>(At::Center(176, 176));
  emblem_->Add<Image>(At::BottomRight(72, 72).Offset(24, 4), "icons/plus");

  AddMessageInWell();

  buy_ = &Body().Add<TextButton>(At::Size(340, 120).Named("buy"), Theme::kBuyButton, "Refill_Key");
  buy_->OnClick.Connect(*this, &RestoreGamesWindow::BuyClick);
}

void RestoreGamesWindow::SetGameMode(GameModeType mode) {
  gameMode = mode;
  // Only PVE is told apart here; any other mode gets the price and the text of the rogue-like one.
  const bool isPve = mode == GameModeType::PVE;
  const int price = isPve ? PlayerData::InitDataValues.PVERestoreCost : PlayerData::InitDataValues.RogueLikeRestoreCost;
  // The message and the button use this one string, so they cannot show different prices.
  const std::string cost = CurrencyExtensions::ToGroupedFormat(price);
  const char* const key = isPve ? "Use_Crystalls_To_Refill_PVE" : "Use_Crystalls_To_Refill_RogueLike";

  emblem_->SetPicture(EmblemOf(mode));
  const LocalizationManager::Value values[] = {{"COST", cost}};
  message->SetPlainText(LocalizationManager::Fill(LocalizationManager::GetTranslate(key), values));
  // The last argument tells whether the player can pay; having exactly the price is enough.
  buy_->content.SetPrice("icons/crystal", cost, PlayerData::Crystals >= price);
}

// The window closes after a click whatever the mode. One that is neither ROGUE_LIKE nor PVE
// requests no refill.
void RestoreGamesWindow::BuyClick() {
  if (gameMode == GameModeType::ROGUE_LIKE) TheFightMenu::Instance->RestoreRogueLikeGames();
  if (gameMode == GameModeType::PVE) TheFightMenu::Instance->RestorePVEGames();
  Hide();
}
