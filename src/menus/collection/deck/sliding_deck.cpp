/*
 * Swaps a second deck view in for the main one and back, keeping just one of them visible and open
 * to input.
 */
#include "menus/collection/deck/sliding_deck.h"

namespace {

constexpr float kHiddenBeyond = 50;  // Pixels above the list's top.
constexpr float kShowTime = 0.4f;
constexpr float kHideDelay = 0.25f;
constexpr float kHideTime = 0.2f;

}  // namespace

SlidingDeck::SlidingDeck(Widget& mainDeck, Widget& mainScroll) : mainDeckRect(mainDeck), mainScrollRect(mainScroll) {
  SetShown(false);
}

bool SlidingDeck::IsMainDeckHidden() const {
  // With the list's top at 100 and the deck's at 40, the difference is 60, more than 50, so the
  // deck counts as hidden.
  return mainScrollRect.CanvasRect().min.y - mainDeckRect.CanvasRect().min.y > kHiddenBeyond;
}

void SlidingDeck::Show() {
  if (IsShown && catchesInput) return;
  // One that is still on its way out turns back from where it is.
  if (!IsShown) {
    SetShown(true);
    SetLocalPosition(PositionOfMainDeck());
  }
  catchesInput = true;
  sequence.Stop();
  sequence = Tween::Move(*this, {}, kShowTime);
}

void SlidingDeck::Hide() {
  if (!IsShown) return;
  // Cleared at once, while IsShown stays true until the slide ends. Show reads both to tell a
  // leaving deck from a settled one.
  catchesInput = false;
  sequence.Stop();
  sequence = Sequence(*this).Wait(kHideDelay).Append(Tween::Move(*this, PositionOfMainDeck(), kHideTime)).Call([this] {
    SetShown(false);
  });
}

void SlidingDeck::SetShown(bool isShown) {
  IsShown = isShown;
  SetActive(isShown);
  mainDeckRect.opacity = isShown ? 0 : 1;
  mainDeckRect.catchesInput = !isShown;
}
