/*
 * Turns the loaded balance tables into random or derived strengths for generated participants.
 * RankOf finds the entry of one rank, whose methods then draw critical damage, rarity and level.
 * The remaining methods work from settings shared by all ranks.
 */
#include "battle/opponents/matchmaking_balance.h"

#include <fmt/format.h>

#include "core/random.h"
#include "gamedata/collectible_data.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player_data.h"

namespace {

constexpr float kCritPerLevel = 150;

}  // namespace

float MatchmakingBalance::RankData::GetRandomCrit() const { return Random::Rules().Range(CritRange.x, CritRange.y); }

CardRarity MatchmakingBalance::RankData::GetRandomCardRarity() const {
  // The roll is scaled to the sum of the weights. With 60, 25, 10 and 5, a roll of 90 passes the
  // first two and leaves 5, which is below 10, so the result is EPIC.
  const float roll =
      Random::Rules().Value() * (UsualCardChance + RareCardChance + EpicCardChance + LegendaryCardChance);
  if (roll < UsualCardChance) return CardRarity::COMMON;
  if (roll - UsualCardChance < RareCardChance) return CardRarity::RARE;
  if (roll - UsualCardChance - RareCardChance < EpicCardChance) return CardRarity::EPIC;
  return CardRarity::LEGENDARY;
}

int MatchmakingBalance::RankData::GetRandomGlobalLevel() const {
  // A critical damage of 900 gives level 6; anything below 150 gives 0 and is raised to 1.
  return std::clamp(Truncate(GetRandomCrit() / kCritPerLevel), 1, CollectibleData::MaxLevel);
}

const MatchmakingBalance::RankData& MatchmakingBalance::RankOf(int publicLevel) const {
  const auto found = std::ranges::find(_ranks, publicLevel, &RankData::Rank);
  if (found == _ranks.end()) throw std::invalid_argument(fmt::format("No rank info for rank {0}!", publicLevel));
  return *found;
}

int MatchmakingBalance::GetEnemyCritAmplifyForWinstreak() const {
  // The product is formed in 64 bits and then limited to the int range, so a long streak cannot
  // overflow.
  return Saturate(std::int64_t{_enemyCriticalDamageAmplifyPerWin} * PlayerData::Stats->WinStreak);
}

int MatchmakingBalance::GetOpponentCardsLevelOffset() const {
  Random& random = Random::Rules();
  if (random.Range(0.0f, _levelIncreaseChance + _levelDecreaseChance) < _levelIncreaseChance) {
    // The 1 is added because the upper bound is excluded: a range of 1 to 3 can give 3.
    return random.Range(_levelsIncreaseRange[0], _levelsIncreaseRange[1] + 1);
  }
  return random.Range(-_levelsDecreaseRange[1], _levelsDecreaseRange[0] + 1);
}

void MatchmakingBalance::Validate() const {
  // RankOf throws for a missing entry, so a gap in the table shows here rather than at the first
  // draw for that rank.
  for (int rank = 1; rank <= PlayerData::kRankCount; ++rank) RankOf(rank);
}
