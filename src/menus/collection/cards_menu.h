#pragma once

#include "core/single.h"
#include "shell/pages/scrolling_menu_page.h"

// The collection page: the player's decks, cards, heroes and skills.
// TODO(unbuilt): the page itself
class CardsMenu final : public ScrollingMenuPage, public Single<CardsMenu> {
 public:
  using ScrollingMenuPage::ScrollingMenuPage;

  void UpdateGrid();
  void UpdateCardsUI();
  void UpdateActionsCount();
  // `UpdatePanel` of every deck selection, and then of every deck panel.
  void UpdateDeckPanels(int deckId);
};
