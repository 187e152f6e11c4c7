/*
 * Builds the surrender popup: an emblem, the question and two buttons. Without a close button, the
 * player answers by giving up, which calls `Game::Loss`, or by fighting on, which closes the
 * window through the UI controller.
 */
#include "battle/ui/windows/surrender_window.h"

#include "battle/game.h"
#include "battle/ui/in_game_ui_controller.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/sunburst.h"

SurrenderWindow::SurrenderWindow() : PopupWindow({.captionKey = "Surrender_Key", .hasCloseButton = false}) {
  name = "surrender_window";
  auto& emblem = Body().Add(At::Size(kFill, 140));
  // Taller than its strip of 140, the burst reaches 50 units past it above and below.
  emblem.Add<Sunburst>(At::Center(240, 240));
  emblem.Add<Image>(At::Center(128, 128), "icons/flag");

  AddMessageInWell("Surrender_Question_Key");

  auto& buttons = Body().Add<Row>(At::Size(kFill, Theme::kButtonHeight), Theme::kMargin);
  buttons.Add<PlainTextButton>(At::Fill().Named("give_up"), Theme::kCloseButton, "Surrender_Key")
      .OnClick.Connect(*this, Game::Loss);
  buttons.Add<PlainTextButton>(At::Fill().Named("resume"), Theme::kMainButton, "Fight_On_Key")
      .OnClick.Connect(*this, [] { InGameUIController::Instance->CloseSurrenderWindow(); });
}
