#include "shop/ui/promotions/new_legendary_cards_promo_window.h"

void NewLegendaryCardsPromoWindow::BlockContentRegeneration() {
  // TODO(unbuilt)
}

void NewLegendaryCardsPromoWindow::UnblockContentRegeneration() {
  // TODO(unbuilt)
}
