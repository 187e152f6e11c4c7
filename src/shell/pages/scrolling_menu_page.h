#pragma once

#include "engine/ui/widget.h"
#include "shell/pages/scrolling_menu_button.h"
#include "shell/theme.h"

// One of the main menu's five pages. It is as large as the screen, and its padding keeps its children clear of the two
// bars. A page exists and runs from the start, so that its badge is right, but is drawn only while it is in view.
class ScrollingMenuPage : public Widget {
 public:
  static constexpr Insets kBars{0, Theme::kTopBarHeight, 0, Theme::kTabBarHeight};

  explicit ScrollingMenuPage(ScrollingMenuButton& menuButton);

  ScrollingMenuButton& MenuButton() const { return _menuButton; }

  // The page comes into view, or leaves it.
  void Enable();
  void Disable();

  // The page becomes, or stops being, the current one.
  virtual void OnPageOpened() {}
  virtual void OnPageClosed() {}

 protected:
  // The place for heavy widgets. It runs once: as the page first comes into view, before its first `OnPageOpened`.
  virtual void Build() {}
  bool IsBuilt() const { return isBuilt_; }

 private:
  ScrollingMenuButton& _menuButton;
  bool isBuilt_ = false;
};
