/*
 * Turns a click on a member into an index, repaints the group for it and then raises `clickEvent`;
 * `SetSelection` repaints without the event.
 */
#include "shell/widgets/buttons_group.h"

#include <algorithm>

void ButtonsGroup::AddButton(CustomGroupButton& button) {
  buttons_.emplace_back(button);
  button.OnClick.Connect(*this, [this, &button] { ButtonClick(button); });
}

void ButtonsGroup::ButtonClick(CustomGroupButton& button) {
  const auto found = std::find(buttons_.begin(), buttons_.end(), &button);
  // A button that was never added gives -1, which matches no index, so all are shown deselected.
  SetSelection(found == buttons_.end() ? -1 : static_cast<int>(found - buttons_.begin()));
  clickEvent.Raise();
}

void ButtonsGroup::SetSelection(int index) {
  SelectedId = index;
  UpdateButtons();
}

void ButtonsGroup::UpdateButtons() {
  for (int i = 0; i < std::ssize(buttons_); ++i) {
    // An empty handle keeps its slot, so the indexes of the others do not shift.
    if (buttons_[i]) buttons_[i]->SetState(i == SelectedId);
  }
}
