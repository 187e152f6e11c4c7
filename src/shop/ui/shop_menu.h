#pragma once

#include "core/single.h"
#include "shell/pages/scrolling_menu_page.h"

// The shop page: special offers and daily deals on one tab, and resources on the other.
// TODO(unbuilt): the page itself
class ShopMenu final : public ScrollingMenuPage, public Single<ShopMenu> {
 public:
  using ScrollingMenuPage::ScrollingMenuPage;

  // Each shows the resources tab, at that section.
  void ScrollToCrystals();
  void ScrollToCoins();
  void ScrollToRunes();

  void UpdateItemsPurchasedState();
};
