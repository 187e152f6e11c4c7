#pragma once

#include "core/record.h"
#include "gamedata/card_type.h"
#include "gamedata/hero_type.h"
#include "gamedata/rarity.h"

// One side of one step of the path to glory: what it gives, the rating that unlocks it, the skill points that come
// with it, and whether the player has reached and taken them. The table is supplied with the build; the three flags
// mirror the player's `PlayerVIPPass`.
struct VIPPassRewardData {
  enum class RewardType {
    CHEST_COMMON,
    CHEST_RARE,
    CHEST_EPIC,
    CHEST_LEGENDARY,
    CRYSTALS,
    GOLD,
    SPECIAL_HERO,
    RANDOM_HERO,
    SPECIAL_CARD,
    RANDOM_CARD,
  };
  BOOST_DESCRIBE_NESTED_ENUM(RewardType, CHEST_COMMON, CHEST_RARE, CHEST_EPIC, CHEST_LEGENDARY, CRYSTALS, GOLD,
                             SPECIAL_HERO, RANDOM_HERO, SPECIAL_CARD, RANDOM_CARD)

  RewardType Type() const { return _type; }
  // Coins or crystals; for a card or a hero only shown, since one is given.
  int Amount() const { return _amount; }
  int PointsRequired() const { return _pointsRequired; }
  int SkillPoints() const { return skillPoints; }
  CardType SpecialCardType() const { return _specialCardType; }
  CardRarity RandomCardRarity() const { return _randomCardRarity; }
  HeroType SpecialHeroType() const { return _specialHeroType; }
  HeroRarity RandomHeroRarity() const { return _randomHeroRarity; }
  bool IsChest() const { return _type <= RewardType::CHEST_LEGENDARY; }
  bool IsCurrency() const { return _type == RewardType::CRYSTALS || _type == RewardType::GOLD; }

  bool IsOpened() const { return _isOpened; }
  bool IsUnlocked() const { return _isUnlocked; }
  bool SkillPointsTaken() const { return skillPointsTaken; }
  void SetOpenedState(bool state) { _isOpened = state; }
  void SetUnlockedState(bool state) { _isUnlocked = state; }
  void SetSkillPointsState(bool state) { skillPointsTaken = state; }

  void Validate() const {
    Require(_amount > 0, "every reward of the path to glory gives something");
    Require(_pointsRequired > 0 && skillPoints >= 0, "steps need rating, and skill points are not negative");
    Require(_randomCardRarity != CardRarity::MYTHICAL, "no card is MYTHICAL");
  }

  RewardType _type = RewardType::CHEST_COMMON;
  CardType _specialCardType = CardType::FIRE;
  CardRarity _randomCardRarity = CardRarity::COMMON;
  HeroType _specialHeroType = HeroType::QUEEN;
  HeroRarity _randomHeroRarity = HeroRarity::COMMON;
  int _amount = 1;
  int _pointsRequired = 0;
  int skillPoints = 0;

 private:
  bool _isOpened = false;
  bool _isUnlocked = false;
  bool skillPointsTaken = false;

 public:
  RECORD(VIPPassRewardData, _type, _specialCardType, _randomCardRarity, _specialHeroType, _randomHeroRarity, _amount,
         _pointsRequired, skillPoints)
};
