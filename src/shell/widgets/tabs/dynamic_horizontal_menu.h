#pragma once

#include <vector>

#include "engine/ui/layout.h"
#include "shell/widgets/tabs/dynamic_menu_tab.h"

namespace UI::Elements::Menu {

// A strip of icon tabs in which the selected one is wide and captioned. The tabs share its whole width in proportion.
class DynamicHorizontalMenu : public Row {
 public:
  DynamicHorizontalMenu();

  // The tab is named after its key. None is selected until `SelectItem` or a tap.
  DynamicMenuTab& AddTab(Picture icon, std::string_view captionKey);
  // An index that is no tab's deselects them all.
  void SelectItem(int index, bool instant = false);

  // Raised after a tap has selected a tab, not for `SelectItem`.
  Signal<int> OnTabClicked;

 protected:
  void LayOutChildren(const Rect& content) override;

 private:
  std::vector<DynamicMenuTab*> tabs;
};

}  // namespace UI::Elements::Menu

using UI::Elements::Menu::DynamicHorizontalMenu;
