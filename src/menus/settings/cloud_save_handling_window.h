#pragma once

#include "shell/popups/popup_window.h"

// Asks once more before one of the two games replaces the other.
class CloudSaveHandlingWindow final : public PopupWindow {
 public:
  enum class Mode { SaveCurrent, LoadCloud };

  CloudSaveHandlingWindow();

  void SetMode(Mode mode);

 private:
  void Confirm() const;

  Mode _mode = Mode::SaveCurrent;
  LocalizedText* confirmCaption_;
};
