/*
 * Handles both ways of changing the current deck, by tap and by drag. A tap opens the in-use panel
 * in place of the lists, and SwapClick on a slot then makes the swap and closes it. In a drag the
 * pointer's entering and leaving record the slot in swappedCard or swappedHero, and the end of the
 * drag swaps with whatever is recorded there. Both ways share the deck panel's editing mode, so
 * inUseOpened decides whether it outlasts a drag. These methods need the page to be built, except
 * IsDragging, which checks.
 */
#include <fmt/format.h>

#include "engine/ui/scroll_view.h"
#include "engine/utilities/debug_text.h"
#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"
#include "menus/collection/cards_menu.h"
#include "menus/collection/deck/deck_views.h"
#include "menus/collection/deck/dragging_image.h"
#include "menus/collection/deck/in_use_panel.h"
#include "menus/collection/deck/sliding_deck.h"
#include "menus/collection/tiles/menu_card.h"
#include "menus/collection/tiles/menu_hero.h"
#include "menus/scrolling_menu.h"
#include "menus/tutorial/tutorial_controller.h"

namespace {

bool TutorialForbidsCardDrags() {
  return TutorialController::IsActive || TutorialController::AdditionalTutorialQueued ||
         TutorialController::SkillsTutorialActive;
}

// The logs also name the slot under the pointer, which may be null and then gives an empty name.
std::string NameOn(const MenuCard* tile) { return tile ? tile->CardData->CardInfo.Name() : ""; }
std::string NameOn(const MenuHero* tile) { return tile ? tile->HeroData->Hero.Name() : ""; }

}  // namespace

void CardsMenu::OpenInUsePanel(std::shared_ptr<CardData> card) {
  _inUsePanel->_inUseCard->SetData(std::move(card));
  _inUsePanel->ShowTile(*_inUsePanel->_inUseCard);
  SetInUseOpened(true);
}

void CardsMenu::OpenInUsePanel(std::shared_ptr<HeroData> hero) {
  _inUsePanel->_inUseHero->SetData(std::move(hero));
  _inUsePanel->ShowTile(*_inUsePanel->_inUseHero);
  SetInUseOpened(true);
}

// Hides the sliding deck even when the panel is closed, so tab changes and page openings can call
// it freely on a built page.
void CardsMenu::CloseInUsePanel() {
  _slidingDeck->Hide();
  if (!inUseOpened) return;
  // Clears inUseOpened before the grid is updated. UpdateGrid comes back here through
  // OnMenuStateChanged, and the cleared flag ends that second call early.
  SetInUseOpened(false);
  UpdateGrid();
}

void CardsMenu::SetInUseOpened(bool isOpened) {
  inUseOpened = isOpened;
  _slidingDeck->Hide();
  deckPanel->SetEditing(isOpened);
  _mainPanels->SetActive(!isOpened);
  _inUsePanel->SetActive(isOpened);
  // The lists and the panel differ in height, so the old offset would mean nothing.
  ScrollToTop();
}

void CardsMenu::SwapClick(MenuCard& slot) {
  if (!inUseOpened) return;
  swappedCard = &slot;
  const auto& card = _inUsePanel->_inUseCard->CardData;
  // Tapping the slot that already holds the card swaps nothing and just closes the panel.
  if (slot.CardData != card) PlayerData::SwapCards(slot.CardData, card);
  CloseInUsePanel();
}

void CardsMenu::SwapClick(MenuHero& slot) {
  if (!inUseOpened) return;
  swappedHero = &slot;
  const auto& hero = _inUsePanel->_inUseHero->HeroData;
  if (slot.HeroData != hero) PlayerData::SwapHeroes(slot.HeroData, hero);
  CloseInUsePanel();
}

// The dragging images are null until the page is built, so IsBuilt has to be asked first.
bool CardsMenu::IsDragging() const { return IsBuilt() && (_draggingCard->IsDragging() || _draggingHero->IsDragging()); }

void CardsMenu::SetDragMode(bool isDragging) {
  if (!isDragging) {
    _slidingDeck->Hide();
  } else if (_slidingDeck->IsMainDeckHidden()) {
    _slidingDeck->Show();
  }
  _mainScroll->SetEnabled(!isDragging);
  _draggingBg->SetActive(isDragging);
  // If a drag ends while the in-use panel is open, the main deck goes on waiting for a tap. The
  // sliding one takes part in drags only.
  deckPanel->SetEditing(isDragging || inUseOpened);
  slidingDeckPanel_->SetEditing(isDragging);
  // A tutorial keeps the pages where its steps need them.
  ScrollingMenu::SetScrollingState(!isDragging && !TutorialController::IsActive);
}

void CardsMenu::OnCardDraggingStarted(MenuCard& tile) {
  if (TutorialForbidsCardDrags()) return;
  DebugText::Log("OnCardDraggingStarted. Card: " + NameOn(&tile));
  SetDragMode(true);
  _draggingCard->SetData(tile.CardData);
  _draggingCard->OnDraggingEnabled();
}

void CardsMenu::OnCardDrag() { _draggingCard->OnDrag(); }

void CardsMenu::OnCardEndDrag() { _draggingCard->OnEndDrag(); }

void CardsMenu::OnCardDraggingEnded(const std::shared_ptr<CardData>& card) {
  // Comes before the checks, so that a refused or missed drop also gives scrolling back and hides
  // the sliding deck.
  SetDragMode(false);
  // A tutorial that began during the drag refuses the drop, and keeps the pages where they are.
  if (TutorialForbidsCardDrags()) return ScrollingMenu::SetScrollingState(false);
  DebugText::Log(
      fmt::format("OnCardDraggingEnded. SwappedCard: {}. Card: {}", NameOn(swappedCard), card->CardInfo.Name()));
  // A drop outside the slots, or on the slot that already holds this card, changes nothing.
  if (!swappedCard || swappedCard->CardData == card) return;
  PlayerData::SwapCards(swappedCard->CardData, card);
  if (inUseOpened) CloseInUsePanel();
}

void CardsMenu::OnHeroDraggingStarted(MenuHero& tile) {
  DebugText::Log("OnHeroDraggingStarted. Hero: " + NameOn(&tile));
  SetDragMode(true);
  _draggingHero->SetData(tile.HeroData);
  _draggingHero->OnDraggingEnabled();
}

void CardsMenu::OnHeroDrag() { _draggingHero->OnDrag(); }

void CardsMenu::OnHeroEndDrag() { _draggingHero->OnEndDrag(); }

void CardsMenu::OnHeroDraggingEnded(const std::shared_ptr<HeroData>& hero) {
  // Heroes have no tutorial check here, though SetDragMode still holds the pages while a tutorial
  // is active.
  SetDragMode(false);
  DebugText::Log(
      fmt::format("OnHeroDraggingEnded. SwappedHeroes: {}. Hero: {}", NameOn(swappedHero), hero->Hero.Name()));
  if (!swappedHero || swappedHero->HeroData == hero) return;
  PlayerData::SwapHeroes(swappedHero->HeroData, hero);
  if (inUseOpened) CloseInUsePanel();
}

void CardsMenu::SetSwappedCard(MenuCard& slot) {
  swappedCard = &slot;
  // The slot is recorded without a drag too, but marked as a target only during one.
  slot.SetTargeted(IsDragging());
  DebugText::Log("SetSwappedCard. Card: " + NameOn(&slot));
}

void CardsMenu::ResetSwappedCard(MenuCard& slot) {
  slot.SetTargeted(false);
  // If the pointer enters slot B before slot A reports its leaving, swappedCard is already B and
  // must survive A's reset.
  if (swappedCard != &slot) return;
  swappedCard = nullptr;
  DebugText::Log("ResetSwappedCard. Card: " + NameOn(&slot));
}

void CardsMenu::SetSwappedHero(MenuHero& slot) {
  swappedHero = &slot;
  slot.SetTargeted(IsDragging());
  DebugText::Log("SetSwappedHero. Hero: " + NameOn(&slot));
}

void CardsMenu::ResetSwappedHero(MenuHero& slot) {
  slot.SetTargeted(false);
  if (swappedHero != &slot) return;
  swappedHero = nullptr;
  DebugText::Log("ResetSwappedHero. Hero: " + NameOn(&slot));
}
