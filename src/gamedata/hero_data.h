#pragma once

#include "gamedata/collectible_data.h"
#include "gamedata/hero.h"

// One hero as a participant owns it, upgraded by the same rules as a card.
class HeroData final : public CollectibleData {
 public:
  // New in the player's collection.
  HeroData(const ::Hero& hero, bool isInitiallyUnlocked);
  // Loaded from the player's save.
  HeroData(const ::Hero& hero, int level, int points, bool isUnlocked, int dropCooldown);
  // A generated opponent's.
  HeroData(const ::Hero& hero, int level, bool unlock);

  // Does nothing when the level cannot be paid for.
  void LevelUp();
  void AddHeroPoints(int points, bool doSave) { AddPoints(points, doSave && !IsEnemyHero); }

  // The attribute at this level, and how much of that the levels have added.
  float GetAttributeValue(const ::Hero::Attribute& attribute) const;
  float GetAttributeUpgrade(const ::Hero::Attribute& attribute) const;
  // The spell's cooldown in seconds at this level, and how much the levels have taken off it.
  float GetCooldown() const;
  float GetCooldownReduce() const;

  const ::Hero& Hero;
  bool IsEnemyHero = false;
};
