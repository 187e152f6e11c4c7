#pragma once

#include "gamedata/card.h"
#include "gamedata/collectible_data.h"

// One kind of card as a participant owns it. The collection and the decks share these records, so an upgrade shows in
// every deck. A generated opponent's record never touches the player's coins or saves.
class CardData final : public CollectibleData {
 public:
  // New in the player's collection.
  CardData(const Card& card, bool isInitiallyUnlocked);
  // Loaded from the player's save.
  CardData(const Card& card, int level, int points, bool isUnlocked, int dropCooldown);
  // A generated opponent's.
  CardData(const Card& card, int level, bool unlock);

  static int GetCriticalDamageOnLevel(int level);
  void CalculateCriticalDamage() { CriticalDamage = GetCriticalDamageOnLevel(Level); }
  // In percent; the same for every card.
  static float CriticalChance();

  // Does nothing when the level cannot be paid for.
  void LevelUp();
  void AddCardPoints(int points, bool doSave) { AddPoints(points, doSave && !IsEnemyCard); }

  // The attribute at this level, and how much of that the levels have added.
  float GetAttributeValue(const Card::Attribute& attribute) const;
  float GetAttributeUpgrade(const Card::Attribute& attribute) const;

  const Card& CardInfo;
  bool IsEnemyCard = false;
  // What the card adds to the critical damage of the player's decks, in percent.
  int CriticalDamage = 0;
};
