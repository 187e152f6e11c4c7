/*
 * Keeps a row of tabs of which a tap or `SelectItem` selects one, and divides the row's width
 * among them by their preferred widths. A tab's index is its place in `tabs`, in the order of
 * adding.
 */
#include "shell/widgets/tabs/dynamic_horizontal_menu.h"

namespace UI::Elements::Menu {

namespace {

constexpr float kTabGap = 8;

}  // namespace

DynamicHorizontalMenu::DynamicHorizontalMenu() : Row(kTabGap) {}

DynamicMenuTab& DynamicHorizontalMenu::AddTab(Picture icon, std::string_view captionKey) {
  DynamicMenuTab& tab = Add<DynamicMenuTab>(At::Size(kAuto, kFill).Named(std::string(captionKey)), icon, captionKey);
  // Taken before the push below, so the first tab gets 0.
  tab.OnClick.Connect(*this, [this, index = static_cast<int>(tabs.size())] {
    SelectItem(index);
    OnTabClicked.Raise(index);
  });
  tabs.push_back(&tab);
  return tab;
}

void DynamicHorizontalMenu::SelectItem(int index, bool instant) {
  for (int i = 0; i < std::ssize(tabs); ++i) {
    if (i == index) {
      tabs[i]->Select(instant);
    } else {
      tabs[i]->Deselect(instant);
    }
  }
}

void DynamicHorizontalMenu::LayOutChildren(const Rect& content) {
  float wanted = 0;
  // One gap is added because each tab takes one off, while n tabs have n - 1 gaps between them.
  float room = content.Size().x + kTabGap;
  ForEachActiveChild([&](const Widget& tab) {
    wanted += Measure(tab, kUnlimited).x;
    room -= kTabGap;
  });
  float left = content.min.x;
  ForEachActiveChild([&](Widget& tab) {
    // Tabs that want 240 and 120 in a width of 728 share 720 and get 480 and 240. The lower bounds
    // prevent negative widths and a division by zero.
    const float right = left + Measure(tab, kUnlimited).x * std::max(room, 0.0f) / std::max(wanted, 1.0f);
    PutChild(tab, {{left, content.min.y}, {right, content.max.y}});
    left = right + kTabGap;
  });
}

}  // namespace UI::Elements::Menu
