#pragma once

#include <vector>

#include "gamedata/card_type.h"
#include "gamedata/hero_type.h"
#include "gamedata/rarity.h"

class CardData;
class CollectibleData;
class HeroData;

// One item out of a chest: coins, crystals, or copies of a card or a hero. It remembers only the kind, so it may be
// kept across a cloud load, which replaces the player's records.
class ChestContent {
 public:
  enum class Type { COINS, CRYSTALS, CARD, HERO };

  // For coins and crystals.
  ChestContent(Type type, int amount);
  ChestContent(const CardData& card, int amount);
  ChestContent(const HeroData& hero, int amount);
  // Throws unless the record is one of the player's cards or heroes.
  ChestContent(const CollectibleData& record, int amount);

  bool IsCard() const { return RewardType == Type::CARD; }
  bool IsHero() const { return RewardType == Type::HERO; }
  bool IsCurrency() const { return !IsCard() && !IsHero(); }
  bool IsUnlocked() const;
  // Coins and coins, crystals and crystals, or copies of the same card or hero, whatever their amounts.
  bool IsSameKindAs(const ChestContent& other) const;
  void SetNew() { IsNew = true; }

  // The player's record as it is now, or null for an item of another type.
  CardData* Card() const;
  HeroData* Hero() const;
  CollectibleData* Record() const;

  Type RewardType;
  int Amount;
  CardRarity Rarity = CardRarity::COMMON;
  // The player did not own it before it was granted.
  bool IsNew = false;
  // The copies that the player had once it was granted.
  int PointsHeld = 0;

 private:
  CardType cardType_{};
  HeroType heroType_{};
};

// What one chest holds.
using ChestContents = std::vector<ChestContent>;
