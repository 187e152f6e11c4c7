#pragma once

#include "shell/popups/popup_window.h"

namespace Windows {

// Asks the player to rate the game. Both of its star buttons lead to the store's page.
class RateAppWindow final : public PopupWindow {
 public:
  RateAppWindow();

  void SetCallbacks(Action onShown, Action onRated);
  void Show(Action showCallback, Action hideCallback) override;
  void Hide() override;

 private:
  void Rate1To4StarsClicked() { Rate(); }
  void Rate5StarsClicked() { Rate(); }
  void Rate();

  Action _onShown;
  Action _onRated;
};

}  // namespace Windows
