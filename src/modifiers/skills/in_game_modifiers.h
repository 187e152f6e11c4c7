#pragma once

// The fifteen ways in which a skill can change a match. `InGameSkills` asks each of them once, as the match is
// prepared.
namespace SkillSystem::Effects::InGame {

// Field levels, both ends included.
struct RankRange {
  bool Contains(int fieldLevel) const { return low <= fieldLevel && fieldLevel <= high; }

  int low = 0;
  int high = 0;
};

class IEffectUnitsMoveSpeedModifier {
 public:
  virtual ~IEffectUnitsMoveSpeedModifier() = default;
  virtual float GetMultiplier() const = 0;
};

// The multiplier is that of the cooldown.
class IEffectAttackSpeedModifier {
 public:
  virtual ~IEffectAttackSpeedModifier() = default;
  virtual float GetMultiplier() const = 0;
};

// In percentage points.
class IEffectCritChanceModifier {
 public:
  virtual ~IEffectCritChanceModifier() = default;
  virtual float GetChance() const = 0;
};

// In percentage points.
class IEffectCritDamageModifier {
 public:
  virtual ~IEffectCritDamageModifier() = default;
  virtual float GetDamage() const = 0;
};

// The multiplier is the share that is added: 0.1 for a tenth more.
class IEffectCardsWithRankDamageModifier {
 public:
  virtual ~IEffectCardsWithRankDamageModifier() = default;
  virtual float GetMultiplier() const = 0;
  virtual RankRange GetRankRange() const = 0;
};

class IEffectMonstersHealthModifier {
 public:
  virtual ~IEffectMonstersHealthModifier() = default;
  virtual float GetMultiplier() const = 0;
};

class IEffectBossIncomeDamageModifier {
 public:
  virtual ~IEffectBossIncomeDamageModifier() = default;
  virtual float GetMultiplier() const = 0;
};

// The multiplier is the share that is added.
class IEffectAllCardsDamageModifier {
 public:
  virtual ~IEffectAllCardsDamageModifier() = default;
  virtual float GetMultiplier() const = 0;
};

class IEffectCritKillManaModifier {
 public:
  virtual ~IEffectCritKillManaModifier() = default;
  virtual int GetMana() const = 0;
};

class IEffectInitialManaModifier {
 public:
  virtual ~IEffectInitialManaModifier() = default;
  virtual int GetMana() const = 0;
};

class IEffectCardManaCostModifier {
 public:
  virtual ~IEffectCardManaCostModifier() = default;
  virtual float GetMultiplier() const = 0;
};

// The chance runs from 0 to 1.
class IEffectCardsMergingRandomMana {
 public:
  virtual ~IEffectCardsMergingRandomMana() = default;
  virtual float GetChance() const = 0;
  virtual int GetMana() const = 0;
};

class IEffectMergingCardsAdditionalMana {
 public:
  virtual ~IEffectMergingCardsAdditionalMana() = default;
  virtual int GetMana() const = 0;
};

class IEffectManaPerIntervalModifier {
 public:
  virtual ~IEffectManaPerIntervalModifier() = default;
  virtual int GetManaPerInterval() const = 0;
  virtual float GetIntervalInSeconds() const = 0;
};

class IEffectManaForKillingMonsterModifier {
 public:
  virtual ~IEffectManaForKillingMonsterModifier() = default;
  virtual float GetMultiplier() const = 0;
};

}  // namespace SkillSystem::Effects::InGame
