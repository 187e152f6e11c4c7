#pragma once

#include "core/color.h"
#include "gamedata/rarity.h"
#include "shell/widgets/rewards/rarity_look.h"

// Runes wear the colours of the card rarities that they stand for.
struct RuneColors {
  static RuneColors Of(RuneRarity rarity) {
    static constexpr std::array kCardRarities{CardRarity::COMMON, CardRarity::RARE, CardRarity::EPIC,
                                              CardRarity::LEGENDARY};
    const RarityLook look = RarityLook::Of(kCardRarities.at(static_cast<int>(rarity)));
    return {look.light, look.deep, look.deep.WithAlpha(0.55f)};
  }

  Color light;
  Color deep;
  Color ground;  // Behind a stone, on a panel.
};
