#pragma once

#include "shell/popups/popup_window.h"

// Offers legendary cards that the player lacks.
class NewLegendaryCardsPromoWindow : public PopupWindow {
 public:
  // Between these two, showing the window keeps the cards that it rolled before.
  static void BlockContentRegeneration();
  static void UnblockContentRegeneration();
};
