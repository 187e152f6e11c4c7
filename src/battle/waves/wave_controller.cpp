#include "battle/waves/wave_controller.h"

#include "battle/game.h"

bool WaveController::IsItBossWaveCondition(int waveId) {
  constexpr int kLastEarlyWave = 30;
  constexpr int kEarlyBossInterval = 10;
  constexpr int kLateBossInterval = 5;
  if (Game::NoEnemyMode() || waveId < 0) return false;
  const int publicNumber = waveId + 1;
  return publicNumber % (publicNumber <= kLastEarlyWave ? kEarlyBossInterval : kLateBossInterval) == 0;
}
