#include "menus/collection/cards_menu.h"

void CardsMenu::UpdateGrid() {
  // TODO(unbuilt)
}

void CardsMenu::UpdateCardsUI() {
  // TODO(unbuilt)
}

void CardsMenu::UpdateActionsCount() {
  // TODO(unbuilt)
}

void CardsMenu::UpdateDeckPanels(int) {
  // TODO(unbuilt)
}
