/*
 * Turns a card's rarity into a rune's; whatever is not rare, epic or legendary becomes `USUAL`.
 */
#pragma once

#include "gamedata/rarity.h"

namespace Utils::RarityExtensions {

constexpr RuneRarity ToRuneRarity(CardRarity rarity) {
  switch (rarity) {
    case CardRarity::RARE: return RuneRarity::RARE;
    case CardRarity::EPIC: return RuneRarity::EPIC;
    case CardRarity::LEGENDARY: return RuneRarity::LEGENDARY;
    default: return RuneRarity::USUAL;
  }
}

}  // namespace Utils::RarityExtensions
