/*
 * Builds the pause window with a time plate, a column for a mode's extras, and the buttons to
 * resume or give up. The derived rogue-like window puts a button for the picked buffs into that
 * column.
 */
#include "battle/ui/windows/pause_window.h"

#include "battle/game.h"
#include "battle/ui/in_game_ui_controller.h"
#include "battle/ui/match_facts.h"
#include "battle/ui/score_plate.h"
#include "modifiers/buffs/ui/buff_choose_window.h"
#include "shell/widgets/buttons.h"

using Interface::ScorePlate;

PauseWindow::PauseWindow() : PopupWindow({.captionKey = "Pause_Key", .width = 600, .hasCloseButton = false}) {
  name = "pause_window";
  auto& status = Body().Add<Column>(At::Size(kFill, kAuto));
  _timeSpan =
      &status.Add<ScorePlate>(At::Size(kFill, ScorePlate::kHeight).Named("time"), "icons/clock", "Current_Time_Key");
  _timeSpan->SetPicture("ui/well");
  // Added before the buttons to sit above them. It must exist by the end of this constructor,
  // since a derived one already reaches it through `Extras`.
  extras_ = &status.Add<Column>(At::Size(kFill, kAuto));

  Body()
      .Add<PlainTextButton>(At::Size(400, 108).Named("resume"), Theme::kMainButton, "Continue_Key", 42)
      .OnClick.Connect(*this, [] { InGameUIController::Instance->UnpauseTheGame(); });
  Body()
      .Add<PlainTextButton>(At::Size(320, Theme::kTouchSize).Named("give_up"), Theme::kCloseButton, "Surrender_Key", 30)
      .OnClick.Connect(*this, Game::Loss);
}

void PauseWindow::Show() {
  // Calls the inherited overload with two arguments, not this one again. The time is then read
  // afresh at each opening.
  Show({}, {});
  _timeSpan->SetValue(Interface::MatchTimeText());
}

RogueLikePauseWindow::RogueLikePauseWindow() {
  const Place place = At::Size(kFill, Theme::kTouchSize).Margin({0, Theme::kMargin, 0, 0}).Named("owned_buffs");
  auto& button = Extras().Add<PlainTextButton>(place, Theme::kSpecialButton, "Buffs_Owned_Key", 30);
  button.content.SetIcon("icons/buffs");
  button.OnClick.Connect(*this, [] { BuffSystem::BuffChooseWindow::Instance->ShowOnlyPickedBuffs(); });
}
