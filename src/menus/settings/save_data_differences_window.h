#pragma once

#include "shell/popups/popup_window.h"

// The cloud's game beside the current one, each with a button to go on with it. There is no way out but to choose.
class SaveDataDifferencesWindow final : public PopupWindow {
 public:
  SaveDataDifferencesWindow();

  void Show(Action showCallback, Action hideCallback) override;

 private:
  class Side;

  Side* cloud_;
  Side* current_;
};
