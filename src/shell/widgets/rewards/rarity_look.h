#pragma once

#include "core/color.h"
#include "engine/render/picture.h"
#include "gamedata/rarity.h"

// How a rarity is told apart on every screen.
struct RarityLook {
  static RarityLook Of(CardRarity rarity);

  // Drawn over a card's picture of the same size.
  Picture frame;
  // A card of that rarity, face down.
  Picture back;
  // For texts and glows, and for grounds.
  Color light;
  Color deep;
};
