#pragma once

#include <string>

#include "core/record.h"
#include "engine/render/picture.h"
#include "gamedata/rarity.h"

namespace Crafting {

// One kind of rune: a token of some rarity, won in rogue-like runs, bought or made from blanks. Three of them in
// the right order craft a card. The crafting database owns every rune for the whole run, so a pointer to one stays
// valid.
struct Rune {
  using RuneRarity = ::RuneRarity;

  RuneRarity Rarity = RuneRarity::USUAL;
  std::string Id;  // Saves name runes by it.
  Picture Logo;
  int StartAmount = 0;               // What a new collection holds.
  int BlanksForDestroying = 10;      // Blanks paid for each rune destroyed.
  int BlanksNeededForCrafting = 10;  // Blanks charged for each rune made.

  RECORD(Rune, Rarity, Id, Logo, StartAmount, BlanksForDestroying, BlanksNeededForCrafting)
};

}  // namespace Crafting
