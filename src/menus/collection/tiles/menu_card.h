#pragma once

#include <memory>

#include "menus/collection/tiles/collection_tile.h"

class CardData;

// A card's tile: in the collection, in a deck or in its window.
class MenuCard final : public CollectionTile {
 public:
  explicit MenuCard(float size) : CollectionTile(size) {}

  void SetData(std::shared_ptr<::CardData> card);
  void UpdateUI();
  // The tutorials allow only the card that they are about.
  void Click() override;

  std::shared_ptr<::CardData> CardData;
  // Its window offers to put the card into the deck.
  bool ShowInUse = true;
};
