#pragma once

#include "menus/fight/game_mode_button.h"

class Tag;
class TimerPanel;

// The button of a mode with a limited number of games. It counts them, and the time until they come back; with none
// left it turns grey and shows the price of a refill, and its side button offers one more game.
class LimitedGameModeButton : public GameModeButton {
 public:
  explicit LimitedGameModeButton(const Look& look);

  void SetData(bool bonusActive, int available, int total);
  void SetRestoreCost(int cost);
  // No seconds hide the countdown.
  void SetTimer(std::int64_t seconds);

  TimerPanel& _timer;

 private:
  void UpdateVisual(bool bonusActive, int available);

  Row& refill_;
  Label& _restoreCost;
  Tag& _limitText;
  Label& plusOne_;
};
