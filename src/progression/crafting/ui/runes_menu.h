#pragma once

#include "core/single.h"
#include "shell/pages/scrolling_menu_page.h"

// The runes page, where cards are crafted.
// TODO(unbuilt): the page itself
class RunesMenu final : public ScrollingMenuPage, public Single<RunesMenu> {
 public:
  using ScrollingMenuPage::ScrollingMenuPage;
};
