#pragma once

#include <array>

#include "gamedata/card_type.h"

namespace Crafting {

struct Rune;

// Three runes in a given order, which craft cards of one kind.
struct Recipe {
  std::array<const Rune*, 3> Runes{};  // Owned by the crafting database. One rune may stand more than once.
  CardType Card{};
  int Amount = 1;                  // Cards, as upgrade points, that one craft gives.
  int CraftCost = 1000;            // Coins, paid when the craft starts.
  int TimeToCraft = 3600;          // Seconds.
  bool OnlyCollectedCard = false;  // Only a player who has the card unlocked may craft it.
  bool InitiallyUnlocked = false;  // In every player's recipe book from the start.
};

}  // namespace Crafting
