#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/widget.h"

// Holds a second view of the deck, which slides in for a drag when the page's own has been scrolled out of sight. It is
// placed where it stands while it is shown.
class SlidingDeck final : public Widget {
 public:
  SlidingDeck(Widget& mainDeck, Widget& mainScroll);

  bool IsMainDeckHidden() const;
  void Show();
  void Hide();

  // Until it has slid all the way back.
  bool IsShown = false;

 private:
  void SetShown(bool isShown);
  Vec2 PositionOfMainDeck() const { return PositionFor(mainDeckRect.WorldPosition()); }

  Widget& mainDeckRect;
  Widget& mainScrollRect;
  Tween sequence;
};
