/*
 * Links tiles to the CardsMenu page: dragging subjects report the start, course and end of a drag,
 * and swapping subjects forward enter, exit and click. A press starts the drag at once or goes
 * through Hold first. FollowDrag then reports once a frame while the pointer is down, and EndDrag
 * closes the drag.
 */
#include "menus/collection/deck/tile_subjects.h"

#include "engine/input/input.h"
#include "menus/collection/cards_menu.h"
#include "menus/collection/tiles/menu_card.h"
#include "menus/collection/tiles/menu_hero.h"

namespace {

constexpr float kHoldTime = 0.4f;
constexpr float kHoldReach = 10;

CardsMenu& Page() { return *CardsMenu::Instance; }

}  // namespace

DraggingSubject::DraggingSubject(CollectionTile& tile) {
  tile.draggingSubj = this;
  tile.OnPressed.Connect(*this, &DraggingSubject::Press);
  // Leaving the tile cancels only the wait. A drag already under way runs in drag_ and goes on
  // outside the tile.
  tile.OnExited.Connect(*this, [this] { delayCor.Stop(); });
}

// A tile that goes away in the middle of a drag must not leave the page locked.
void DraggingSubject::OnDisable() {
  delayCor.Stop();
  drag_.Stop();
  EndDrag();
}

void DraggingSubject::Press(Vec2 point) {
  if (!IsRunning()) return;
  if (InstantDragging) return EnableDragging();
  Restart(delayCor, Hold(point));
}

Routine DraggingSubject::Hold(Vec2 touchPosition) {
  co_await Seconds(kHoldTime);
  // Checked once, when the wait is over: a pointer 8 away from where it pressed starts the drag,
  // one 12 away does not.
  if (Input::IsPointerDown() && glm::distance(Input::PointerPosition(), touchPosition) <= kHoldReach) EnableDragging();
}

void DraggingSubject::EnableDragging() {
  isDragging = true;
  ReportStart();
  Restart(drag_, FollowDrag());
}

Routine DraggingSubject::FollowDrag() {
  while (Input::IsPointerDown()) {
    ReportDrag();
    co_await NextFrame();
  }
  EndDrag();
}

void DraggingSubject::EndDrag() {
  // The exchange clears the flag before reporting, so OnDisable and FollowDrag can both get here
  // and the page still hears of one end per drag. Page() dereferences Instance, hence the test for
  // null.
  if (std::exchange(isDragging, false) && CardsMenu::Instance) ReportEnd();
}

MenuCardDraggingSubject::MenuCardDraggingSubject(MenuCard& tile) : DraggingSubject(tile), menuCard(tile) {}
void MenuCardDraggingSubject::ReportStart() { Page().OnCardDraggingStarted(menuCard); }
void MenuCardDraggingSubject::ReportDrag() { Page().OnCardDrag(); }
void MenuCardDraggingSubject::ReportEnd() { Page().OnCardEndDrag(); }

MenuHeroDraggingSubject::MenuHeroDraggingSubject(MenuHero& tile) : DraggingSubject(tile), menuHero(tile) {}
void MenuHeroDraggingSubject::ReportStart() { Page().OnHeroDraggingStarted(menuHero); }
void MenuHeroDraggingSubject::ReportDrag() { Page().OnHeroDrag(); }
void MenuHeroDraggingSubject::ReportEnd() { Page().OnHeroEndDrag(); }

MenuCardSwappingSubject::MenuCardSwappingSubject(MenuCard& menuCard) {
  menuCard.OnEntered.Connect(*this, [&menuCard] { Page().SetSwappedCard(menuCard); });
  menuCard.OnExited.Connect(*this, [&menuCard] { Page().ResetSwappedCard(menuCard); });
  menuCard.OnClick.Connect(*this, [&menuCard] { Page().SwapClick(menuCard); });
}

MenuHeroSwappingSubject::MenuHeroSwappingSubject(MenuHero& menuHero) {
  menuHero.OnEntered.Connect(*this, [&menuHero] { Page().SetSwappedHero(menuHero); });
  menuHero.OnExited.Connect(*this, [&menuHero] { Page().ResetSwappedHero(menuHero); });
  menuHero.OnClick.Connect(*this, [&menuHero] { Page().SwapClick(menuHero); });
}
