/*
 * Turns the numbers of the buffs into the figures that their descriptions show, and checks loaded
 * data for what the rest of the buff code relies on. FiguresOf serves display only and loses the
 * sign of a fraction, so it is no source for battle maths.
 */
#include "modifiers/buffs/buffs_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace BuffSystem {

std::array<int, 3> BuffsData::FiguresOf(BuffType type) const {
  // Rounded, since a float product just below a whole number would otherwise lose one. The sign
  // goes because the description's wording carries the direction: -0.2 becomes 20.
  const auto percent = [](float fraction) { return static_cast<int>(std::lround(std::abs(fraction) * 100)); };
  using enum BuffType;
  switch (type) {
    // Kinds with fewer than three figures leave the rest at 0.
    case ACCUMULATION: return {percent(AccumulationAmplifyPercent), AccumulationMonstersKillToAmplify};
    case WELL_AIMED: return {percent(WellAimedDamageAmplifyPercent), WellAimedAmplifyShotsInterval};
    case COLLECTOR: return {CollectorCoinsAmplify, CollectorMonstersKillToAmplify};
    case AGILITY: return {percent(AgilityAttackSpeedAmplifyPercent)};
    case WINNER: return {percent(WinnerCardsDamageAmplifyPercent), WinnerDuration};
    case ANTIMAGIC: return {AntimagicBossesSpellIntervalAmplify};
    case NEED_FOR_MANA: return {percent(NeedForManaManaAmplifyPercent), NeedForManaMonstersKillToAmplify};
    case DECISIVE_BLOW: return {percent(DecisiveBlowCritDamageAmplify)};
    case SLOWDOWN: return {percent(SlowdownUnitsMovespeedAmplify)};
    case KING_PRESSURE: return {percent(KingPressureMonstersHealthAmplify), KingPressureMonstersInterval};
    case REINFORCEMENT: return {ReinforcementCardsSpawnCount, ReinforcementCardsLevel, ReinforcementCooldown};
    case GIANTS_WINNER: return {percent(GiantsWinnerBossesIncomeDamageAmplify)};
    case HEAVY_DUTY: return {percent(HeavyDutyCardsDamageAmplify)};
    case MORE_GOLD: return {percent(MoreGoldGoldAmplify)};
    case GREED: return {GreedBonusBuffsChooseCount};
  }
  return {};
}

void BuffsData::Validate() const {
  for (const auto& [name, place] : EnumeratorsOf(BuffType())) {
    // InfoOf finds an entry by its position alone, so an entry out of place would give a buff
    // another kind's name and priority. The size is tested first, to keep the index in range.
    Require(place < std::ssize(BuffInfos) && BuffInfos[place].Type == static_cast<BuffType>(place),
            fmt::format("BuffInfos: {} must be entry {}", name, place));
  }
  Require(std::min({AccumulationMonstersKillToAmplify, WellAimedAmplifyShotsInterval, CollectorMonstersKillToAmplify,
                    NeedForManaMonstersKillToAmplify, KingPressureMonstersInterval, ReinforcementCooldown}) >= 1,
          "every count of kills, shots or spawns, and ReinforcementCooldown, must be at least 1");
  // Each is added to 1 to make a factor: -0.5 halves the value, while -1 would make it 0 and
  // anything lower negative.
  Require(std::min({AgilityAttackSpeedAmplifyPercent, SlowdownUnitsMovespeedAmplify,
                    KingPressureMonstersHealthAmplify}) > -1,
          "no fraction may take a whole cooldown, speed or health away");
}

}  // namespace BuffSystem
