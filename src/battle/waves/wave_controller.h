#pragma once

#include <vector>

#include "core/single.h"
#include "engine/scene/component.h"

class Wave;
struct BossTemplate;

// Runs a match's waves on both sides at once: it numbers and announces them, chooses the bosses, and keeps the timer of
// the modes in which bosses come by the clock.
class WaveController final : public Component, public Single<WaveController> {
 public:
  WaveController();

  // Whether the wave with that number, counted from 0, is a boss wave.
  static bool IsItBossWaveCondition(int waveId);
  // For having reached that public wave number.
  static int EarnedFriendshipPoints(int wavesSpent);

  // The number that players see.
  static int PublicWaveNumber() { return WaveNumber + 1; }
  static bool IsBossWave() { return IsItBossWaveCondition(WaveNumber); }
  static bool BothBossesAlive();

  // The interface opens a match with these two: the roulette for the first boss, and then the first wave.
  void GenerateInitBoss();
  void StartWavesSpawn();
  void StopWavesSpawn();
  // One side's part of the wave is over.
  void WaveCompleted();

  // Every kind of boss but that one, shuffled.
  std::vector<const BossTemplate*> GetOtherBosses(const BossTemplate* boss) const;
  // Chooses the next boss without the roulette.
  void SilentBossGeneration();

  // Shows the banner and returns the seconds after which the boss may come.
  float AnnounceForceBossSpawn();
  void OnForceBossSpawned() { ForceBossSpawn = false; }
  // Chooses the next boss and restarts the timer. In a frozen match that waits until the match goes on.
  void OnForceBossKilled();
  // The same, unless the player's wave still has a boss alive.
  void TryGenerateForceBoss();

  // The kind that comes next, on both sides. Null before the first roulette.
  static inline const BossTemplate* Boss = nullptr;
  // A forced boss is due, and the match seconds until one is.
  static inline bool ForceBossSpawn = false;
  static inline float ForceBossCooldown = 0;
  // Counted from 0.
  static inline int WaveNumber = -1;

  Wave& PlayerWave;
  Wave& EnemyWave;

 private:
  void OnUpdate() override;

  Routine StartNextWave();
  Routine GenerateBoss(bool isInitial);
  Routine AnnounceForcedBoss();
  Routine FollowForcedBoss();
  void PickBoss();
  void ReportWaveCompleted() const;
  void StartSideWaves();

  RoutineHandle spawning_;
  // Every kind comes once before any comes again.
  std::vector<int> generatedBossesIds_;
  bool isBossKillPending_ = false;
};
