#pragma once

#include <vector>

#include "core/math.h"
#include "core/record.h"
#include "gamedata/rarity.h"

// How strong a generated opponent or partner is at each rank, from assets/data/matchmaking.json.
class MatchmakingBalance {
 public:
  struct RankData {
    float GetRandomCrit() const;
    // For a card or a hero.
    CardRarity GetRandomCardRarity() const;
    // The collection level that goes with a random critical damage.
    int GetRandomGlobalLevel() const;

    // The public level.
    int Rank = 0;
    // The lowest and the highest critical damage, in percent.
    Vec2 CritRange{};
    int SkillPoints = 0;
    // Weights; they need not add up to anything.
    float UsualCardChance = 0;
    float RareCardChance = 0;
    float EpicCardChance = 0;
    float LegendaryCardChance = 0;

    RECORD(RankData, Rank, CritRange, SkillPoints, UsualCardChance, RareCardChance, EpicCardChance, LegendaryCardChance)
  };

  const std::vector<RankData>& Ranks() const { return _ranks; }
  // Throws when the rank has no entry.
  const RankData& RankOf(int publicLevel) const;
  float SeasonPassActivenessChance() const { return seasonPassActivenessChance; }

  // Opponents hit harder while the player keeps winning.
  int GetEnemyCritAmplifyForWinstreak() const;
  // How many levels a partner's whole deck lies above the player's.
  int GetOpponentCardsLevelOffset() const;

  void Validate() const;

 private:
  std::vector<RankData> _ranks;
  int _enemyCriticalDamageAmplifyPerWin = 0;
  float _levelIncreaseChance = 0;
  std::array<int, 2> _levelsIncreaseRange{};
  float _levelDecreaseChance = 0;
  std::array<int, 2> _levelsDecreaseRange{};
  float seasonPassActivenessChance = 0;

  RECORD(MatchmakingBalance, _ranks, _enemyCriticalDamageAmplifyPerWin, _levelIncreaseChance, _levelsIncreaseRange,
         _levelDecreaseChance, _levelsDecreaseRange, seasonPassActivenessChance)
};
