/*
 * Shows the deck pool of the selected template in a window, one pooled row per deck, and lets the
 * operator add, edit and remove decks. The template is asked for anew on each action, and without
 * a selection nothing happens. Each change is made on the template in memory and then reported to
 * the manager.
 */
#include "liveops/setup/ui/equality_decks_pool.h"

#include "engine/ui/label.h"
#include "liveops/setup/events_setup_manager.h"
#include "liveops/setup/ui/events_setup_interface.h"
#include "shell/widgets/desk/desk_button.h"

namespace EventsSetup {
namespace {

constexpr float kInfoHeight = 52;

}  // namespace

EqualityDecksPool::EqualityDecksPool(EventsSetupManager& manager, EventsSetupInterface& screen)
    : DeskWindow("Setup_Decks_Title_Key"),
      setupManager(manager),
      setupInterface(screen),
      currentDeckId(Body().Add<Label>(At::Size(kFill, kInfoHeight).Named("current_deck"), "", Desk::kText)),
      scroll(Body().Add<DeskList>(At::Size(kFill, kFill).Named("decks"))),
      _decksPool(scroll.Rows(), [](Widget& grid) -> Rows::EqualityDeck& {
        return grid.Add<Rows::EqualityDeck>(At::Size(kFill, kAuto).Named("deck"));
      }) {
  name = "decks_window";
  AddDeskButton(Actions(), At::Size(kAuto, kAuto).Named("add_deck"), Theme::kBuyButton, "Setup_Add_Deck_Key")
      .OnClick.Connect(*this, &EqualityDecksPool::AddDeck);
  // The button just added is the last child; index 0 moves it ahead of the actions already there.
  Actions().Children().back()->SetSiblingIndex(0);
  OnClosed.Connect(*this, [this] { _decksPool.GiveBackAll(); });
  _decksPool.Prepare(_initDecksCount);
}

void EqualityDecksPool::ShowWindow() {
  const auto selected = setupInterface.SelectedData();
  if (!selected) return;
  Open();
  currentDeckId.SetText("CurrentId: " + std::to_string(selected->CurrentDeckId));
  // Comes before the check for a pool, so that a template without one shows an empty list and not
  // the rows of the template before it.
  _decksPool.GiveBackAll();
  const auto& decks = selected->DecksPool;
  if (!decks) return;
  for (const auto& deck : *decks) _decksPool.Take().SetData(*this, deck);
  scroll.ScrollToTop();
}

void EqualityDecksPool::Hide() { Close(); }

void EqualityDecksPool::AddDeck() {
  const auto selected = setupInterface.SelectedData();
  if (!selected) return;
  _decksPool.Take().SetData(*this, selected->CreateNewDeck());
  setupManager.OnTemplateChanged(selected);
  scroll.ScrollToBottom();
}

void EqualityDecksPool::RemoveDeck(Rows::EqualityDeck& row) {
  const auto selected = setupInterface.SelectedData();
  if (!selected) return;
  const auto& decks = selected->DecksPool;
  if (!decks || decks->size() <= 1) return;
  // The template needs the row's deck, so the row goes back to the pool of rows last.
  selected->RemoveDeck(row.Deck);
  setupManager.OnTemplateChanged(selected);
  _decksPool.GiveBack(row);
}

void EqualityDecksPool::DeckModified() {
  if (const auto selected = setupInterface.SelectedData()) setupManager.OnTemplateChanged(selected);
}

}  // namespace EventsSetup
