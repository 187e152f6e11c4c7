#pragma once

#include "gamedata/game_mode_type.h"
#include "menus/fight/advices_data.h"
#include "shell/popups/popup_window.h"

// What the player sees during the search for a match: a spinner, a piece of advice, and the button that cancels.
class MatchMakingPopupWindow final : public PopupWindow {
 public:
  MatchMakingPopupWindow();

  // Also picks the first advice.
  void SetGameMode(GameModeType mode);

  void Show(Action showCallback, Action hideCallback) override;
  void Hide() override;

 private:
  void BuildAdvice();
  void UpdateAdvice();
  void NextAdvice();

  const AdvicesData _data;
  const std::vector<std::string>* _currentAdvices = &_data.PvpAdvices;
  std::size_t _adviceId = 0;
  Image* emblem_ = nullptr;
  Widget* loadingCircle = nullptr;
  LocalizedText* status_ = nullptr;
  LocalizedText* adviceText = nullptr;
};
