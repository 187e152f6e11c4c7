#pragma once

#include "gamedata/game_mode_type.h"
#include "shell/popups/popup_window.h"
#include "shell/widgets/buttons.h"

// Offers to bring back all games of a limited mode for crystals.
class RestoreGamesWindow final : public PopupWindow {
 public:
  RestoreGamesWindow();

  void SetGameMode(GameModeType mode);

 private:
  void BuyClick();

  GameModeType gameMode = GameModeType::PVE;
  Image* emblem_ = nullptr;
  TextButton* buy_ = nullptr;
};
