#pragma once

#include "liveops/setup/ui/setup_rows.h"
#include "shell/widgets/desk/desk_list.h"
#include "shell/widgets/desk/row_pool.h"

class Label;

namespace EventsSetup {

class EventsSetupInterface;
class EventsSetupManager;

// The pool of fixed decks of the selected equality template, from which the backend deals one to each new event.
// A pool never drops below one deck.
class EqualityDecksPool final : public DeskWindow {
 public:
  static constexpr int _initDecksCount = 2;

  EqualityDecksPool(EventsSetupManager& manager, EventsSetupInterface& screen);

  // Shows the pool of the template selected at that moment.
  void ShowWindow();
  void Hide();
  void AddDeck();
  void RemoveDeck(Rows::EqualityDeck& row);
  void DeckModified();

 private:
  EventsSetupManager& setupManager;
  EventsSetupInterface& setupInterface;
  Label& currentDeckId;
  DeskList& scroll;
  RowPool<Rows::EqualityDeck> _decksPool;
};

}  // namespace EventsSetup
