#pragma once

#include <vector>

#include "shell/theme.h"
#include "shell/widgets/custom_ui_button.h"

// A button with a selected and a deselected face.
class CustomGroupButton : public CustomUIButton {
 public:
  explicit CustomGroupButton(Picture selected = Theme::kSelectButton, Picture deselected = Theme::kIdleButton)
      : CustomUIButton(deselected), selectedSpr_(selected), deselectedSpr_(deselected) {}

  void SetState(bool isSelected) { SetPicture(isSelected ? selectedSpr_ : deselectedSpr_); }

 private:
  Picture selectedSpr_;
  Picture deselectedSpr_;
};

// Keeps one of its buttons selected.
class ButtonsGroup : public Component {
 public:
  void AddButton(CustomGroupButton& button);

  // Selects the button, or none when it is not of this group, and raises `clickEvent`.
  void ButtonClick(CustomGroupButton& button);
  void SetSelection(int index);
  void UpdateButtons();

  int SelectedId = 0;
  Signal<> clickEvent;

 private:
  void OnStart() override { UpdateButtons(); }

  std::vector<Handle<CustomGroupButton>> buttons_;
};
