#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/record.h"
#include "modifiers/skills/effect_modifier.h"

namespace SkillSystem {

enum class EffectType {
  MonstersMoveSpeedDecrease,
  AttackSpeedAmplify,
  CriticalChanceAmplify,
  CriticalDamageAmplify,
  DamageAmplifyDependingOnRank,
  MonsterHealthDecrease,
  DamageToBossesAmplify,
  DamageAmplify,
  MonsterCritKillPlusMana,
  StartManaIncrease,
  CardManacostDecrease,
  MergingCardsPlusManaChance,
  MergingCardsPlusManaAlways,
  PlusManaPerInterval,
  MonsterKillPlusManaAmplify,
  RuneCraftDurationDecrease,
  MoneyBoxCapacityIncrease,
  MatchRewardCoinsIncrease,
  CardsLevelUpCostDecrease,
  FriendshipPointsPVEIncrease,
  NewCardsChestsDropChanceIncrease,
  PVEandSoloMatchesAvailableGamesCountIncrease
};
BOOST_DESCRIBE_ENUM(EffectType, MonstersMoveSpeedDecrease, AttackSpeedAmplify, CriticalChanceAmplify,
                    CriticalDamageAmplify, DamageAmplifyDependingOnRank, MonsterHealthDecrease, DamageToBossesAmplify,
                    DamageAmplify, MonsterCritKillPlusMana, StartManaIncrease, CardManacostDecrease,
                    MergingCardsPlusManaChance, MergingCardsPlusManaAlways, PlusManaPerInterval,
                    MonsterKillPlusManaAmplify, RuneCraftDurationDecrease, MoneyBoxCapacityIncrease,
                    MatchRewardCoinsIncrease, CardsLevelUpCostDecrease, FriendshipPointsPVEIncrease,
                    NewCardsChestsDropChanceIncrease, PVEandSoloMatchesAvailableGamesCountIncrease)

// The kind and the numbers of what a skill does at one level.
struct EffectData {
  // One number, with the key of its name.
  struct AttributeData {
    enum class ValueType { Unit, Percent, Time };
    BOOST_DESCRIBE_NESTED_ENUM(ValueType, Unit, Percent, Time)

    // "15", "15%" or "15s".
    std::string GetValueText() const;

    std::string Name;
    float Value = 0;
    ValueType Type = ValueType::Unit;

    RECORD(AttributeData, Name, Value, Type)
  };

  const AttributeData& MainAttribute() const { return mainAttribute; }
  const std::vector<AttributeData>& Attributes() const { return attributes; }
  // Null for an unknown type.
  std::shared_ptr<const Effects::IEffectModifier> CreateModifierInstance() const;
  void Validate() const;

  EffectType Type{};
  AttributeData mainAttribute;
  // The lowest and the highest field level for damage by rank; the mana of a lucky merge; the seconds between incomes.
  std::vector<AttributeData> attributes;

  RECORD(EffectData, Type, mainAttribute, attributes)
};

// All that the rest of the game does with these two is read them.
using IEffectData = const EffectData;
using IEffectAttribute = const EffectData::AttributeData;

}  // namespace SkillSystem
