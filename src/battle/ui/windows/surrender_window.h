#pragma once

#include "shell/popups/popup_window.h"

// Asks whether the player really gives the duel up. The match goes on behind it.
class SurrenderWindow final : public PopupWindow {
 public:
  SurrenderWindow();
};
