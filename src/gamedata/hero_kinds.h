#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "gamedata/card_type.h"
#include "gamedata/hero.h"

// The ten kinds of hero add only the numbers of their spells; `GameHero` casts them. A field whose name ends in "Id"
// is an index into `Attributes`, checked as the definition loads.

// The whole seconds, `Min` included and `Max` not, for which the AI holds a spell that is ready.
struct DelayRange {
  int Min = 0;
  int Max = 0;

  void Validate() const { Require(0 <= Min && Min <= Max, "expected 0 <= Min <= Max"); }
  RECORD(DelayRange, Min, Max)
};

// Freezes every unit on her side.
class QueenHero final : public Hero {
 public:
  const Attribute& FreezeDuration() const { return Attributes.at(_freezeAttributeId); }

 private:
  int _freezeAttributeId = -1;

  DERIVED_RECORD(QueenHero, Hero, _freezeAttributeId)
};

// Hastens the opponent's wave in PVP; in the other modes he slows and drains every unit.
class KingHero final : public Hero {
 public:
  const Attribute& Duration() const { return Attributes.at(_durationId); }
  float EnemyUnitsHastePercent() const { return _enemyUnitsHastePercent; }
  float EnemyUnitsPVESlowPercent() const { return _enemyUnitsPVESlowPercent; }
  // Of a unit's maximum health, each second.
  float EnemyUnitsPVEDamagePercent() const { return _enemyUnitsPVEDamagePercent; }

 private:
  int _durationId = -1;
  float _enemyUnitsHastePercent = 35;
  float _enemyUnitsPVESlowPercent = 35;
  float _enemyUnitsPVEDamagePercent = 2;

  DERIVED_RECORD(KingHero, Hero, _durationId, _enemyUnitsHastePercent, _enemyUnitsPVESlowPercent,
                 _enemyUnitsPVEDamagePercent)
};

// Kills every monster on his side and wounds its bosses.
class ExploderHero final : public Hero {
 public:
  // In percent of a boss's maximum health.
  const Attribute& DamageToBoss() const { return Attributes.at(_damageToBossId); }

 private:
  int _damageToBossId = -1;

  DERIVED_RECORD(ExploderHero, Hero, _damageToBossId)
};

// Restores his own health.
class DruidHero final : public Hero {
 public:
  int HealAmount() const { return _healAmount; }

 private:
  int _healAmount = 5;

  DERIVED_RECORD(DruidHero, Hero, _healAmount)
};

// Turns monsters into werewolves: tougher ones for the opponent in PVP, otherwise ones that walk back.
class WolfHero final : public Hero {
 public:
  // A werewolf's health, in percent of the wave's base health.
  const Attribute& WerewolfHPIncrease() const { return Attributes.at(_werewolfHPIncreaseAttributeId); }
  const Attribute& PVEReversMovementDuration() const { return Attributes.at(_pveReverseDurationAttributeId); }

 private:
  int _werewolfHPIncreaseAttributeId = -1;
  int _pveReverseDurationAttributeId = -1;

  DERIVED_RECORD(WolfHero, Hero, _werewolfHPIncreaseAttributeId, _pveReverseDurationAttributeId)
};

// Raises the damage of his side's cards for a while.
class BerserkHero final : public Hero {
 public:
  const Attribute& DamageAmplify() const { return Attributes.at(_damageAmplifyAttributeId); }
  const Attribute& Duration() const { return Attributes.at(_durationAttributeId); }

 private:
  int _damageAmplifyAttributeId = -1;
  int _durationAttributeId = -1;

  DERIVED_RECORD(BerserkHero, Hero, _damageAmplifyAttributeId, _durationAttributeId)
};

// Throws axes at the units on his side, and at one card of each side.
class VikingHero final : public Hero {
 public:
  // In percent of a boss's maximum health.
  const Attribute& DamageToBosses() const { return Attributes.at(_damageToBossesAttributeId); }
  const Attribute& AxesToUnitsCount() const { return Attributes.at(_axesToUnitsCountAttributeId); }
  DelayRange AiDelayRange() const { return _aiDelayRange; }

 private:
  int _damageToBossesAttributeId = -1;
  int _axesToUnitsCountAttributeId = -1;
  DelayRange _aiDelayRange;

  DERIVED_RECORD(VikingHero, Hero, _damageToBossesAttributeId, _axesToUnitsCountAttributeId, _aiDelayRange)
};

// Gives mana when cast, and strengthens a few kinds of card all match long.
class ShamanHero final : public Hero {
 public:
  const Attribute& DamageAmplify() const { return Attributes.at(_damageAmplifyAttributeId); }
  const Attribute& Mana() const { return Attributes.at(_additionalManaAttributeId); }
  DelayRange AiDelayRange() const { return _aiDelayRange; }
  const std::vector<CardType>& AffectedCards() const { return _affectedCards; }
  bool Affects(CardType kind) const { return std::ranges::count(_affectedCards, kind) > 0; }

 private:
  int _damageAmplifyAttributeId = -1;
  int _additionalManaAttributeId = -1;
  DelayRange _aiDelayRange;
  std::vector<CardType> _affectedCards;

  DERIVED_RECORD(ShamanHero, Hero, _damageAmplifyAttributeId, _additionalManaAttributeId, _aiDelayRange, _affectedCards)
};

// Steals a card from the opponent, or copies one from the partner.
class BanditHero final : public Hero {
 public:
  enum class StealType { RANDOM, TOP_RANK };
  BOOST_DESCRIBE_NESTED_ENUM(StealType, RANDOM, TOP_RANK)

  DelayRange AiDelayRange() const { return _aiDelayRange; }
  // The particle effect that plays on the robbed cell.
  const std::string& ExplosionAnimation() const { return _explosionAnimation; }
  StealType StealKind() const { return _stealKind; }

 private:
  DelayRange _aiDelayRange;
  std::string _explosionAnimation;
  StealType _stealKind = StealType::RANDOM;

  DERIVED_RECORD(BanditHero, Hero, _aiDelayRange, _explosionAnimation, _stealKind)
};

// Grants one of three wishes for a while: faster cards, stronger cards or slower units.
class GenieHero final : public Hero {
 public:
  DelayRange AiDelayRange() const { return _aiDelayRange; }
  const Attribute& AttackSpeedAmplify() const { return Attributes.at(_attackSpeedAmplifyAttributeId); }
  const Attribute& DamageAmplify() const { return Attributes.at(_damageAmplifyAttributeId); }
  const Attribute& UnitsSlowValue() const { return Attributes.at(_slowAttributeId); }
  const Attribute& Duration() const { return Attributes.at(_durationAttributeId); }

 private:
  DelayRange _aiDelayRange;
  int _attackSpeedAmplifyAttributeId = -1;
  int _damageAmplifyAttributeId = -1;
  int _slowAttributeId = -1;
  int _durationAttributeId = -1;

  DERIVED_RECORD(GenieHero, Hero, _aiDelayRange, _attackSpeedAmplifyAttributeId, _damageAmplifyAttributeId,
                 _slowAttributeId, _durationAttributeId)
};
