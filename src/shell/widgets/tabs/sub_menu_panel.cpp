#include "shell/widgets/tabs/sub_menu_panel.h"

#include "core/log.h"

namespace UI::CustomElements {

SubMenuPanel::SubMenuPanel(int initState) : Row(Theme::kGap), _initState(initState) {
  SetMinSize({0, Theme::kTouchSize});
}

TextButton& SubMenuPanel::AddTab(Picture icon, std::string_view captionKey, Picture face) {
  TextButton& tab =
      Add<TextButton>(At::Fill().Named(std::string(captionKey)), Theme::kIdleButton, captionKey, Theme::kHeading.size);
  tab.content.SetIcon(icon);
  tab.OnClick.Connect(*this, [this, state = static_cast<int>(tabs_.size())] { SetState(state); });
  tabs_.push_back(&tab);
  _states.push_back(face);
  ShowState();
  return tab;
}

void SubMenuPanel::SetState(int state) {
  if (state == state_) return;
  if (state < 0 || state >= std::ssize(_states)) {
    return Log::Error("No such state sprite for State: {0}. Object: {1}", state, name);
  }
  state_ = state;
  ShowState();
  OnStateChanged.Raise(state);
}

void SubMenuPanel::OnStart() {
  // A screen that is built on demand may have chosen its tab already.
  if (state_ < 0) SetState(_initState);
}

void SubMenuPanel::ShowState() {
  for (int i = 0; i < std::ssize(tabs_); ++i) {
    tabs_[i]->SetPicture(i == state_ ? _states[i] : Picture(Theme::kIdleButton));
    // The selected tab keeps its colour while a lock holds the strip.
    tabs_[i]->greyWhenIdle = i != state_;
    tabs_[i]->content.caption.color = i == state_ ? Color::White() : Theme::kLabelColor;
  }
}

}  // namespace UI::CustomElements
