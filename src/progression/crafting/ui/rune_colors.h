#pragma once

#include "core/color.h"
#include "gamedata/rarity.h"
#include "shell/widgets/rewards/rarity_look.h"

// Runes wear the colours of the card rarities that they stand for: this one lies behind a stone, on a panel.
inline Color RuneGroundOf(RuneRarity rarity) {
  static constexpr std::array kCardRarities{CardRarity::COMMON, CardRarity::RARE, CardRarity::EPIC,
                                            CardRarity::LEGENDARY};
  return RarityLook::Of(kCardRarities.at(static_cast<int>(rarity))).deep.WithAlpha(0.55f);
}
