#pragma once

#include "shell/popups/popup_window.h"

class TextInput;

// Takes the player's new name, and the crystals for it.
class ChangeNameWindow final : public PopupWindow {
 public:
  static constexpr int kCost = 100;

  ChangeNameWindow();

  void Show(Action showCallback, Action hideCallback) override;

 private:
  void Confirm();

  TextInput* nameInput = nullptr;
  LocalizedText* hint_ = nullptr;
};
