#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/record.h"
#include "engine/render/picture.h"

namespace BuffSystem {

BOOST_DEFINE_ENUM_CLASS(BuffType, ACCUMULATION, WELL_AIMED, COLLECTOR, AGILITY, WINNER, ANTIMAGIC, NEED_FOR_MANA,
                        DECISIVE_BLOW, SLOWDOWN, KING_PRESSURE, REINFORCEMENT, GIANTS_WINNER, HEAVY_DUTY, MORE_GOLD,
                        GREED)

// The looks and the numbers of the rogue-like buffs. Every float is a fraction that is added to a factor of 1, even
// where its name says percent: 0.05 is 5 % more, and -0.2 a fifth less. Times are seconds.
struct BuffsData {
  struct BuffInfo {
    using BuffType = BuffSystem::BuffType;

    BuffType Type = BuffType::ACCUMULATION;
    Picture Logo;
    std::string NameKey;
    std::string DescriptionKey;
    // Buffs of a higher priority act first.
    int Priority = 0;

    RECORD(BuffInfo, Type, Logo, NameKey, DescriptionKey, Priority)
  };

  const BuffInfo& InfoOf(BuffType type) const { return BuffInfos.at(static_cast<std::size_t>(type)); }
  // The numbers that a kind's description quotes, fractions as whole percents.
  std::array<int, 3> FiguresOf(BuffType type) const;

  // In the order of `BuffType`.
  std::vector<BuffInfo> BuffInfos;

  float AccumulationAmplifyPercent = 0;
  int AccumulationMonstersKillToAmplify = 0;
  float WellAimedDamageAmplifyPercent = 0;
  int WellAimedAmplifyShotsInterval = 0;
  int CollectorCoinsAmplify = 0;
  int CollectorMonstersKillToAmplify = 0;
  float AgilityAttackSpeedAmplifyPercent = 0;
  float WinnerCardsDamageAmplifyPercent = 0;
  int WinnerDuration = 0;
  int AntimagicBossesSpellIntervalAmplify = 0;
  float NeedForManaManaAmplifyPercent = 0;
  int NeedForManaMonstersKillToAmplify = 0;
  float DecisiveBlowCritDamageAmplify = 0;
  float SlowdownUnitsMovespeedAmplify = 0;
  float KingPressureMonstersHealthAmplify = 0;
  int KingPressureMonstersInterval = 0;
  int ReinforcementCardsSpawnCount = 0;
  int ReinforcementCardsLevel = 0;
  int ReinforcementCooldown = 0;
  float GiantsWinnerBossesIncomeDamageAmplify = 0;
  float HeavyDutyCardsDamageAmplify = 0;
  float MoreGoldGoldAmplify = 0;
  int GreedBonusBuffsChooseCount = 0;

  // The re-rolls that one offer allows.
  int AdsPerBuffChoose = 2;
  // GREED is offered after this many re-rolls or this many picks, whichever comes first.
  int AdsForDoublePickUnlock = 3;
  int BuffsPickForDoublePickUnlock = 7;

  void Validate() const;
  RECORD(BuffsData, BuffInfos, AccumulationAmplifyPercent, AccumulationMonstersKillToAmplify,
         WellAimedDamageAmplifyPercent, WellAimedAmplifyShotsInterval, CollectorCoinsAmplify,
         CollectorMonstersKillToAmplify, AgilityAttackSpeedAmplifyPercent, WinnerCardsDamageAmplifyPercent,
         WinnerDuration, AntimagicBossesSpellIntervalAmplify, NeedForManaManaAmplifyPercent,
         NeedForManaMonstersKillToAmplify, DecisiveBlowCritDamageAmplify, SlowdownUnitsMovespeedAmplify,
         KingPressureMonstersHealthAmplify, KingPressureMonstersInterval, ReinforcementCardsSpawnCount,
         ReinforcementCardsLevel, ReinforcementCooldown, GiantsWinnerBossesIncomeDamageAmplify,
         HeavyDutyCardsDamageAmplify, MoreGoldGoldAmplify, GreedBonusBuffsChooseCount, AdsPerBuffChoose,
         AdsForDoublePickUnlock, BuffsPickForDoublePickUnlock)
};

}  // namespace BuffSystem
