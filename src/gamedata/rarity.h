#pragma once

#include <string_view>

#include "core/enum_names.h"

// No card is MYTHICAL: it names the top chest.
BOOST_DEFINE_ENUM_CLASS(CardRarity, COMMON, RARE, EPIC, LEGENDARY, MYTHICAL)
BOOST_DEFINE_ENUM_CLASS(HeroRarity, COMMON, RARE, EPIC, LEGENDARY)
BOOST_DEFINE_ENUM_CLASS(RuneRarity, USUAL, RARE, EPIC, LEGENDARY)

// The text key of a card's or a hero's rarity. MYTHICAL has none, and throws.
inline std::string_view RarityKeyOf(CardRarity rarity) {
  static constexpr std::array<std::string_view, 4> rarityTexts{"Usual", "Rare", "Epic", "Legendary"};
  return rarityTexts.at(static_cast<int>(rarity));
}
