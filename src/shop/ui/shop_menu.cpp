#include "shop/ui/shop_menu.h"

void ShopMenu::ScrollToCrystals() {
  // TODO(unbuilt)
}

void ShopMenu::ScrollToCoins() {
  // TODO(unbuilt)
}

void ShopMenu::ScrollToRunes() {
  // TODO(unbuilt)
}

void ShopMenu::UpdateItemsPurchasedState() {
  // TODO(unbuilt)
}
