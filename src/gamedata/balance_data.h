#pragma once

#include <array>
#include <vector>

#include "core/record.h"

// Every tuning number of a match. Each mode has its own table in assets/data/balance, and the running match reads
// `Game::GameBalance`. Times are seconds, lengths are world units, and "energy" is mana.
class BalanceData {
 public:
  // Each wave adds a share of the starting health, or multiplies the current health.
  enum class HealthIncreaseType { MIN_HEALTH, CURRENT_HEALTH };
  BOOST_DESCRIBE_NESTED_ENUM(HealthIncreaseType, MIN_HEALTH, CURRENT_HEALTH)

  // How health grows, in percent, once a match has lasted more than `Seconds`.
  struct HealthByTimeAmplify {
    int Seconds = 0;
    HealthIncreaseType BossesHealthType = HealthIncreaseType::MIN_HEALTH;
    float BossAmplifyPerWave = 0;
    float BossAmplifyPerBoss = 0;
    HealthIncreaseType MonstersHealthType = HealthIncreaseType::MIN_HEALTH;
    float MonsterAmplifyPerWave = 0;
    float MonsterAmplifyPerBoss = 0;

    RECORD(HealthByTimeAmplify, Seconds, BossesHealthType, BossAmplifyPerWave, BossAmplifyPerBoss, MonstersHealthType,
           MonsterAmplifyPerWave, MonsterAmplifyPerBoss)
  };

  static constexpr float EnemyUnitMovespeedMultiplier = 1.06f;

  // `waveNumber` counts from 0. `size` is -1 for a small monster and 1 for a big one; anything else is normal.
  float GetMonsterHealth(int waveNumber, int size, bool isPlayer) const;
  float GetBossHealth(int waveNumber, bool isPlayer) const;
  static float GetHealth_Min(float baseHealth, float amplifyPerWave, float amplifyPerBoss, int waveNumber);
  static float GetHealth_Current(float baseHealth, float amplifyPerWave, float amplifyPerBoss, int waveNumber);
  // The latest row that began before `time`, or else the earliest.
  const HealthByTimeAmplify& GetHealthDataByTime(float time) const;

  void Validate() const;

  // The mana for a card's next power-up, by its power-up level.
  std::array<int, 5> GameLevelUpCost{100, 200, 400, 600, 700};
  int CardCriticalChance = 5;
  // With no more empty cells than this, the player's cast brings a card that can merge.
  int EmptyCellsForEnableNeededCardCast = 1;

  int StartGameFromWave = 1;
  int FirstWaveUnitsCount = 20;
  int UnitsIncreasePerWavePercent = 15;
  float UnitsAppearDelayMin = 0.95f;
  float UnitsAppearDelayMax = 1.45f;
  // A constant wave ends this long after its last spawn, instead of when its units are gone.
  bool ConstantWaves = false;
  float ConstantWavesDelay = 0;
  bool BossStopsConstantWaves = true;

  int EqualityMaxCount = 50;
  int EqualityDangerAnimationScore = 40;
  int EqualityMonsterPlusScore = 1;
  int EqualityBossPlusScore = 0;

  // Bosses come on a timer instead of in boss waves.
  bool ForceBossSpawn = false;
  int ForceBossSpawnCooldown = 0;

  float UnitMovespeed = 1.4f;

  HealthIncreaseType BossesHealthIncreaseType = HealthIncreaseType::MIN_HEALTH;
  float MinBossHealth = 5000;
  float BossHealthAmplifyPerWavePercent = 1;
  float BossHealthAmplifyPerBossPercent = 10;
  float OpponentBossHealthAmplifyPercent = 10;

  HealthIncreaseType MonstersHealthIncreaseType = HealthIncreaseType::MIN_HEALTH;
  float MinMonsterHealth = 1000;
  float MonsterHealthAmplifyPerWavePercent = 5;
  float MonsterHealthAmplifyPerBossPercent = 10;
  float OpponentMonsterHealthAmplifyPercent = 10;

  // The first is only a note for whoever tunes a table: normal monsters are what the other two shares leave.
  float NormalMonstersInWavePercent = 70;
  float SmallMonstersInWavePercent = 15;
  float BigMonstersInWavePercent = 15;

  float SmallMonsterSizeMultiplier = 0.5f;
  float SmallMonstersHealthBonusPercent = 0;
  float SmallMonstersMovespeedBonusPercent = 10;
  float NormalMonsterSizeMultiplier = 0.75f;
  float NormalMonstersHealthBonusPercent = 0;
  float NormalMonstersMovespeedBonusPercent = 0;
  float BigMonsterSizeMultiplier = 1;
  float BigMonstersHealthBonusPercent = 10;
  float BigMonstersMovespeedBonusPercent = 0;

  int StartEnergy = 100;
  int MonsterKillEnergyBounty = 10;
  int BossKillEnergyBounty = 100;
  int UnitEnergyBountyBonusAfterBossKill = 10;
  int FirstCardCost = 10;
  int NextCardAdditionalCost = 10;

  // Matches from one free chest, or one random pack, to the next; 0 for none.
  int FreeChestFrequency = 1;
  int RandomPacksFrequency = 1;

 private:
  HealthByTimeAmplify CurrentGrowth() const;

  // The growth comes from the table instead of the fields above.
  bool _useHealthTimeAmplifySystem = false;
  // Sorted when it is first asked, so an asset may list its rows in any order.
  mutable std::vector<HealthByTimeAmplify> _healthTimeAmplifies;
  mutable bool sortedHealthData = false;

  RECORD(BalanceData, GameLevelUpCost, CardCriticalChance, EmptyCellsForEnableNeededCardCast, StartGameFromWave,
         FirstWaveUnitsCount, UnitsIncreasePerWavePercent, UnitsAppearDelayMin, UnitsAppearDelayMax, ConstantWaves,
         ConstantWavesDelay, BossStopsConstantWaves, EqualityMaxCount, EqualityDangerAnimationScore,
         EqualityMonsterPlusScore, EqualityBossPlusScore, ForceBossSpawn, ForceBossSpawnCooldown, UnitMovespeed,
         BossesHealthIncreaseType, MinBossHealth, BossHealthAmplifyPerWavePercent, BossHealthAmplifyPerBossPercent,
         OpponentBossHealthAmplifyPercent, MonstersHealthIncreaseType, MinMonsterHealth,
         MonsterHealthAmplifyPerWavePercent, MonsterHealthAmplifyPerBossPercent, OpponentMonsterHealthAmplifyPercent,
         NormalMonstersInWavePercent, SmallMonstersInWavePercent, BigMonstersInWavePercent, SmallMonsterSizeMultiplier,
         SmallMonstersHealthBonusPercent, SmallMonstersMovespeedBonusPercent, NormalMonsterSizeMultiplier,
         NormalMonstersHealthBonusPercent, NormalMonstersMovespeedBonusPercent, BigMonsterSizeMultiplier,
         BigMonstersHealthBonusPercent, BigMonstersMovespeedBonusPercent, _useHealthTimeAmplifySystem,
         _healthTimeAmplifies, StartEnergy, MonsterKillEnergyBounty, BossKillEnergyBounty,
         UnitEnergyBountyBonusAfterBossKill, FirstCardCost, NextCardAdditionalCost, FreeChestFrequency,
         RandomPacksFrequency)
};
