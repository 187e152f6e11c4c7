#pragma once

#include <memory>

#include "menus/collection/tiles/collection_tile.h"

class HeroData;
class Label;

// A hero's tile: in the collection, in a deck or in the hero's window.
class MenuHero final : public CollectionTile {
 public:
  explicit MenuHero(float size);

  void SetData(std::shared_ptr<::HeroData> hero);
  void UpdateUI();
  void Click() override;

  std::shared_ptr<::HeroData> HeroData;
  bool ShowName = true;
  // Its window offers to put the hero into the deck.
  bool showInUse = true;

 private:
  Label& heroName;
};
