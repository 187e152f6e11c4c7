#pragma once

#include "core/signal.h"
#include "engine/ui/layout.h"

class LocalizedText;
class MenuCard;
class MenuHero;

// Holds up the card or the hero that is about to go into the deck, until the player has chosen its slot.
class InUsePanel final : public Column {
 public:
  InUsePanel();

  // Shows one of the two tiles.
  void ShowTile(const Widget& tile);

  MenuCard* _inUseCard;
  MenuHero* _inUseHero;
  Signal<> OnCancelled;

 private:
  Widget& stage_;
  LocalizedText* hint_;
};
