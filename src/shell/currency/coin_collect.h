#pragma once

#include "shell/currency/flying_icons.h"

// Flies coins to a fixed point of the canvas, for show. No more than `maxCoins` are ever in the air.
class CoinCollect : public FlyingIcons {
 public:
  CoinCollect(Vec2 target, int maxCoins, Picture icon = "icons/coin")
      : FlyingIcons(maxCoins), CoinPrefab(icon), targetPosition(target) {}

  // For a target that the layout places.
  void SetTarget(Vec2 target) { targetPosition = target; }

  void AddCoins(Vec2 from, int amount) {
    for (int i = 0; i < amount && IdleCount() > 0; ++i) Fly(CoinPrefab, from, targetPosition);
  }

 private:
  Picture CoinPrefab;
  Vec2 targetPosition;
};

// The same with crystals.
class AmeCollect : public CoinCollect {
 public:
  AmeCollect(Vec2 target, int maxCoins) : CoinCollect(target, maxCoins, "icons/crystal") {}
};
