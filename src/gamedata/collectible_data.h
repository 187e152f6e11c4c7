#pragma once

#include "gamedata/rarity.h"

// What the records of cards and of heroes have in common: a level that is raised with copies and coins, at prices that
// depend on the rarity. Levels count from 0; the player sees `PublicLevel`.
class CollectibleData {
 public:
  // The number of levels.
  static constexpr int MaxLevel = 15;

  int PublicLevel() const { return Level + 1; }
  int startLevel() const;
  bool IsMaxLevel() const { return Level >= MaxLevel - 1; }

  int PointsToUpgrade() const;
  // In coins, after the player's skills.
  int GetLevelUpCost() const;
  bool CanUpgrade() const;
  bool CanUpgradeAndHaveMoney() const;

  // A chest gave this one, or another of its rarity.
  void OnDropped();
  void OnDropSkipped();

  // Copies collected towards the next level.
  int Points = 0;
  int Level = 0;
  // Chest openings still to pass before it may drop again.
  int DropCooldown = 0;
  bool IsUnlocked = false;

 protected:
  // Brings each number into its range; level 0 thus means the rarity's start level.
  CollectibleData(CardRarity rarity, int level, int points, bool isUnlocked, int dropCooldown);
  ~CollectibleData() = default;

  void AddPoints(int points, bool doSave);
  // Pays for the next level and takes it. False, with nothing changed, when that is not possible.
  bool TryBuyLevel();

 private:
  CardRarity rarity_;
};
