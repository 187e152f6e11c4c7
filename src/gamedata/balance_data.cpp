/*
 * Works out the health of monsters and bosses for a wave. The growth rates come from fixed
 * settings or from the row for the current game time, and one of two rules applies them once for
 * each earlier wave. Percentages for size and for the opponent's side come on top.
 */
#include "gamedata/balance_data.h"

#include <algorithm>

#include "battle/game.h"
#include "battle/waves/wave_controller.h"

namespace {

constexpr int kSmall = -1;
constexpr int kBig = 1;

float WithBonus(float health, float percent) { return health + health * percent / 100; }

auto GrowthRule(BalanceData::HealthIncreaseType type) {
  return type == BalanceData::HealthIncreaseType::MIN_HEALTH ? BalanceData::GetHealth_Min
                                                             : BalanceData::GetHealth_Current;
}

}  // namespace

float BalanceData::GetMonsterHealth(int waveNumber, int size, bool isPlayer) const {
  const HealthByTimeAmplify growth = CurrentGrowth();
  const float grown = GrowthRule(growth.MonstersHealthType)(MinMonsterHealth, growth.MonsterAmplifyPerWave,
                                                            growth.MonsterAmplifyPerBoss, waveNumber);
  // Any size other than the two named ones counts as normal.
  const float sizeBonus = size == kSmall ? SmallMonstersHealthBonusPercent
                          : size == kBig ? BigMonstersHealthBonusPercent
                                         : NormalMonstersHealthBonusPercent;
  const float health = WithBonus(grown, sizeBonus);
  // The bonuses multiply: 100 with 20 and then 10 percent gives 132, not 130.
  return isPlayer ? health : WithBonus(health, OpponentMonsterHealthAmplifyPercent);
}

float BalanceData::GetBossHealth(int waveNumber, bool isPlayer) const {
  const HealthByTimeAmplify growth = CurrentGrowth();
  const float health = GrowthRule(growth.BossesHealthType)(MinBossHealth, growth.BossAmplifyPerWave,
                                                           growth.BossAmplifyPerBoss, waveNumber);
  return isPlayer ? health : WithBonus(health, OpponentBossHealthAmplifyPercent);
}

// Each wave adds a share of the base, but a boss wave multiplies all that has been gathered. With
// base 100, 10 percent a wave, 50 a boss and a boss at id 1, wave 3 gives 110, then 120 * 1.5 =
// 180. Wave 1 gives the base.
float BalanceData::GetHealth_Min(float baseHealth, float amplifyPerWave, float amplifyPerBoss, int waveNumber) {
  float health = baseHealth;
  for (int waveId = 0; waveId + 1 < waveNumber; ++waveId) {
    health += baseHealth * amplifyPerWave / 100;
    if (WaveController::IsItBossWaveCondition(waveId)) health *= 1 + amplifyPerBoss / 100;
  }
  return health;
}

// Here both shares apply to the health so far and are added first. The same numbers give 110, then
// 110 * 1.6 = 176.
float BalanceData::GetHealth_Current(float baseHealth, float amplifyPerWave, float amplifyPerBoss, int waveNumber) {
  float health = baseHealth;
  for (int waveId = 0; waveId + 1 < waveNumber; ++waveId) {
    const float bossShare = WaveController::IsItBossWaveCondition(waveId) ? amplifyPerBoss / 100 : 0;
    health *= 1 + amplifyPerWave / 100 + bossShare;
  }
  return health;
}

const BalanceData::HealthByTimeAmplify& BalanceData::GetHealthDataByTime(float time) const {
  if (!sortedHealthData) {
    std::ranges::stable_sort(_healthTimeAmplifies, {}, &HealthByTimeAmplify::Seconds);
    sortedHealthData = true;
  }
  const HealthByTimeAmplify* latest = &_healthTimeAmplifies.at(0);
  for (const HealthByTimeAmplify& row : _healthTimeAmplifies) {
    // The comparison is strict, so a row for second 60 takes over just after it. Before any row
    // has begun, the earliest one serves.
    if (static_cast<float>(row.Seconds) < time) latest = &row;
  }
  return *latest;
}

void BalanceData::Validate() const {
  // The lookup by time reads the first row unconditionally and throws if there is none.
  Require(!_useHealthTimeAmplifySystem || !_healthTimeAmplifies.empty(),
          "_healthTimeAmplifies: _useHealthTimeAmplifySystem needs at least one row");
}

BalanceData::HealthByTimeAmplify BalanceData::CurrentGrowth() const {
  if (_useHealthTimeAmplifySystem) return GetHealthDataByTime(Game::GameTime);
  return {.BossesHealthType = BossesHealthIncreaseType,
          .BossAmplifyPerWave = BossHealthAmplifyPerWavePercent,
          .BossAmplifyPerBoss = BossHealthAmplifyPerBossPercent,
          .MonstersHealthType = MonstersHealthIncreaseType,
          .MonsterAmplifyPerWave = MonsterHealthAmplifyPerWavePercent,
          .MonsterAmplifyPerBoss = MonsterHealthAmplifyPerBossPercent};
}
