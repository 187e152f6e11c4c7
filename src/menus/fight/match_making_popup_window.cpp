/*
 * Shows the player what is being searched for, with advice to page through and a button to cancel.
 * SetGameMode picks the list of advice, a random starting point and the texts for the mode, while
 * Show puts the advice on the screen. The mode is therefore set before the window is shown. The
 * advice is loaded once in the constructor and kept for the life of the window.
 */
#include "menus/fight/match_making_popup_window.h"

#include "core/json.h"
#include "core/random.h"
#include "menus/fight/game_mode_button.h"
#include "menus/pres.h"
#include "shell/popup_manager.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/loading_animation.h"
#include "shell/widgets/sunburst.h"

void PopupManager::ShowMatchMakingWindow(GameModeType mode, Action clickCallback) {
  auto& window = WindowIn<MatchMakingPopupWindow>(Slot::matchmaking);
  window.SetGameMode(mode);
  // Replaced even by none, so that a search cannot be cancelled by what an earlier one left behind.
  window.SetClickCallback(std::move(clickCallback));
  ShowWindow(window);
}

// Reaches the window through the same slot in which ShowMatchMakingWindow opened it.
void PopupManager::HideMatchMakingWindow() { WindowIn<MatchMakingPopupWindow>(Slot::matchmaking).Hide(); }

MatchMakingPopupWindow::MatchMakingPopupWindow()
    : PopupWindow({.hasCloseButton = false}), _data(LoadAsset<AdvicesData>("advices")) {
  auto& stage = Body().Add(At::Size(kFill, 264));
  stage.Add<Sunburst>(At::Center(380, 380));
  loadingCircle = &stage.Add<LoadingAnimation>(At::Center(256, 256).Named("spinner"));
  emblem_ = &stage.Add<Image>(At::Center(144, 144));
  emblem_->Attach<Pres>("common/sparkles", "common/pop");
  status_ = &Body().Add<LocalizedText>(At::Size(kFill, 44).Named("status"), "", Theme::kHeading.Sized(34));

  BuildAdvice();
  Body()
      .Add<PlainTextButton>(At::Size(320, Theme::kButtonHeight).Named("cancel"), Theme::kCloseButton, "Cancel_Key")
      .OnClick.Connect(*this, &PopupWindow::Click);
}

void MatchMakingPopupWindow::BuildAdvice() {
  auto& well = Body().Add<Image>(At::Size(kFill, 170), "ui/well");
  well.SetPadding({20, 12, 16, 12});
  auto& row = well.Add<Row>(At::Fill(), Theme::kMargin);
  row.Add<Image>(At::Size(56, 56), "icons/scroll");
  adviceText = &row.Add<LocalizedText>(At::Fill().Named("advice"), "", Theme::kMessage.Sized(25));
  row.Add<PlainIconButton>(At::Size(68, 72).Named("next_advice"), Theme::kSelectButton, "icons/arrow_right")
      .OnClick.Connect(*this, &MatchMakingPopupWindow::NextAdvice);
}

// Any mode other than PVP and PVE counts as a solo run. The list is kept as a pointer into _data,
// a constant member, so it stays valid as long as the window does.
void MatchMakingPopupWindow::SetGameMode(GameModeType mode) {
  if (mode == GameModeType::PVP) {
    _currentAdvices = &_data.PvpAdvices;
    status_->Localize("Searching_Opponent_Key");
  } else if (mode == GameModeType::PVE) {
    _currentAdvices = &_data.PveAdvices;
    status_->Localize("Searching_Partner_Key");
  } else {
    _currentAdvices = &_data.SoloAdvices;
    status_->Localize("Preparing_Arena_Key");
  }
  // The index does not have to be below the size, as UpdateAdvice wraps it.
  _adviceId = Random::Looks().Range(0, static_cast<int>(_currentAdvices->size()));
  caption->Localize(TitleKeyOf(mode));
  emblem_->SetPicture(EmblemOf(mode));
}

void MatchMakingPopupWindow::Show(Action showCallback, Action hideCallback) {
  PopupWindow::Show(std::move(showCallback), std::move(hideCallback));
  loadingCircle->SetActive(true);
  // SetGameMode only chose the advice; its text is written here, each time the window is shown.
  UpdateAdvice();
}

void MatchMakingPopupWindow::Hide() {
  PopupWindow::Hide();
  loadingCircle->SetActive(false);
}

void MatchMakingPopupWindow::UpdateAdvice() {
  // The index may grow past the end: with 4 pieces of advice, index 5 shows number 1. The
  // remainder needs a list that is not empty, which AdvicesData::Validate demands for each mode.
  adviceText->Localize((*_currentAdvices)[_adviceId % _currentAdvices->size()]);
}

void MatchMakingPopupWindow::NextAdvice() {
  // Paging just counts up from the random start, so every piece of the list comes by once before
  // the first returns.
  ++_adviceId;
  UpdateAdvice();
}
