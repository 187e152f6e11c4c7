#pragma once

#include "shell/popups/popup_window.h"

namespace Interface {
class ScorePlate;
}

// The window of a paused match: how long it has run, and the choice between going on and giving up.
class PauseWindow : public PopupWindow {
 public:
  using PopupWindow::Show;
  void Show();

 protected:
  PauseWindow();

  // Between the time and the buttons, for what a mode adds. It takes no room while it is empty.
  Widget& Extras() const { return *extras_; }

 private:
  Interface::ScorePlate* _timeSpan = nullptr;
  Widget* extras_ = nullptr;
};

class RogueLikePauseWindow final : public PauseWindow {
 public:
  RogueLikePauseWindow();
};

class EqualityPauseWindow final : public PauseWindow {};
