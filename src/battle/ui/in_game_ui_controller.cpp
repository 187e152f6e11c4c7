/*
 * Owns the surrender and pause buttons, the layer the HUD is built on and the warning shown on
 * resuming the application. Pausing freezes the match and opens the window for the current mode;
 * unpausing closes it and lets the match run only if nothing else holds it. Windows are created on
 * first use and then kept, so their pointers are null until that moment and are checked before
 * use.
 */
#include "battle/ui/in_game_ui_controller.h"

#include "battle/game.h"
#include "battle/ui/windows/pause_window.h"
#include "battle/ui/windows/surrender_window.h"
#include "core/reset_each_run.h"
#include "modifiers/buffs/buffs_controller.h"
#include "shell/widgets/buttons.h"

namespace {

constexpr float resumePanelShowDuration = 0.5f;
constexpr float resumePanelVisibilityDuration = 3;

// WindowOpened is static and so outlives a single controller. Registering it here has it reset for
// each run.
const ResetEachRun reset(InGameUIController::WindowOpened);

}  // namespace

InGameUIController::InGameUIController() {
  // On the river, clear of both roads.
  auto& surrender =
      Add<PlainIconButton>(At::TopRight(68, 68).Offset(-12, 536).Named("surrender"), Theme::kIdleButton, "icons/flag");
  surrender.OnClick.Connect(*this, &InGameUIController::ShowSurrenderWindow);
  surrenderButton_ = &surrender;

  auto& pause =
      Add<PlainIconButton>(At::TopRight(72, 72).Offset(-12, 10).Named("pause"), Theme::kSelectButton, "icons/pause");
  pause.OnClick.Connect(*this, &InGameUIController::PauseTheGame);
  pauseButton_ = &pause;

  hudLayer_ = &Add(At::Fill());
  AddResumeWarning();
  // Both buttons start hidden until ShowButtons is called again.
  ShowButtons(/*surrender=*/false, /*pause=*/false);
}

void InGameUIController::AddResumeWarning() {
  applicationResumePanel = &Add<Image>(At::Top(640, kAuto).Offset(0, 200).Named("resume_warning"), "hud/plate_night");
  applicationResumePanel->SetPadding({24, 24, 24, 32});
  // The panel is hidden by opacity alone, which is the one property the warning's fades change.
  applicationResumePanel->opacity = 0;
  auto& row = applicationResumePanel->Add<Row>(At::Top(kFill, kAuto), Theme::kMargin);
  row.Add<Image>(At::Size(88, 88), "icons/warning");
  row.Add<LocalizedText>(At::Size(kFill, kAuto), "Resume_Warning_Key", Theme::kMessage.Left());
}

void InGameUIController::ShowButtons(bool surrender, bool pause) {
  surrenderButton_->SetActive(surrender);
  pauseButton_->SetActive(pause);
}

void InGameUIController::ShowSurrenderWindow() {
  // Unlike PauseTheGame, this method freezes nothing itself; it only raises the flag and shows the
  // window.
  WindowOpened = true;
  if (!_surrenderWindow) _surrenderWindow = &Add<SurrenderWindow>();
  _surrenderWindow->Show({}, {});
}

void InGameUIController::CloseSurrenderWindow() {
  // The flag is cleared even if the window was never created.
  WindowOpened = false;
  if (_surrenderWindow) _surrenderWindow->Hide();
}

void InGameUIController::ShowApplicationResumeWarning() {
  // A repeated warning starts over instead of running two fades on one panel. One showing lasts
  // 0.5 + 3 + 0.5 = 4 seconds.
  _applicationResumeWarningAnimation.Stop();
  _applicationResumeWarningAnimation = Sequence(*this)
                                           .Append(Tween::Fade(*applicationResumePanel, 1, resumePanelShowDuration))
                                           .Wait(resumePanelVisibilityDuration)
                                           .Append(Tween::Fade(*applicationResumePanel, 0, resumePanelShowDuration));
}

void InGameUIController::HideWarnings() {
  // Must come before the opacity is set, or the running sequence would write its own value over
  // it.
  _applicationResumeWarningAnimation.Stop();
  applicationResumePanel->opacity = 0;
}

void InGameUIController::PauseTheGame() {
  // With inputs off, as during a boss roulette or an earlier pause, the press does nothing. The
  // four steps below are undone one by one in ResumeUnlessHeld, so a change to one list needs its
  // match in the other.
  if (!Game::InputsEnabled) return;
  CustomUIButton::SetGlobalInteractable(true);
  Game::DisableInputs();
  Game::FreezeTheGame();
  Game::FreezeObjects();

  if (Game::IsRogueLikeMode() && !_rlPausePanel) _rlPausePanel = &Add<RogueLikePauseWindow>();
  if (Game::IsEqualityMode() && !_equalityPausePanel) _equalityPausePanel = &Add<EqualityPauseWindow>();
  if (PauseWindow* const window = CurrentPauseWindow()) window->Show();
}

void InGameUIController::UnpauseTheGame() {
  // The window goes first, because ResumeUnlessHeld refuses to act while it still reports itself
  // open.
  HidePauseMenu();
  ResumeUnlessHeld();
}

void InGameUIController::ResumeUnlessHeld() {
  // If a buff choice is still open when the pause window closes, the match stays frozen.
  if (!Game::GameStarted || IsMatchHeld()) return;
  CustomUIButton::SetGlobalInteractable(false);
  Game::EnableInputs();
  Game::UnfreezeTheGame();
  Game::UnfreezeObjects();
}

void InGameUIController::HidePauseMenu() {
  if (PauseWindow* const window = CurrentPauseWindow()) window->Hide();
}

bool InGameUIController::IsMatchHeld() const {
  const PauseWindow* const window = CurrentPauseWindow();
  return (window && window->IsOpened()) || BuffSystem::BuffsController::IsChooseWindowOpen();
}

PauseWindow* InGameUIController::CurrentPauseWindow() const {
  // Gives null in modes other than these two, and also before the first pause in a mode that has a
  // window.
  if (Game::IsRogueLikeMode()) return _rlPausePanel;
  return Game::IsEqualityMode() ? _equalityPausePanel : nullptr;
}
