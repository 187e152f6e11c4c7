/*
 * Switches a page by its opacity and input alone; only the first Enable calls Build, and the
 * constructor never does.
 */
#include "shell/pages/scrolling_menu_page.h"

#include <utility>

ScrollingMenuPage::ScrollingMenuPage(ScrollingMenuButton& menuButton) : _menuButton(menuButton) {
  SetPadding(kBars);
  clipsChildren = true;
  Disable();
}

void ScrollingMenuPage::Enable() {
  opacity = 1;
  catchesInput = true;
  if (!std::exchange(isBuilt_, true)) Build();
}

void ScrollingMenuPage::Disable() {
  opacity = 0;
  catchesInput = false;
}
