#include "battle/waves/wave_controller.h"

#include "core/math.h"
#include "core/reset_each_run.h"

namespace {

const ResetEachRun reset(WaveController::WaveNumber);

}  // namespace

#include "battle/game.h"

bool WaveController::IsItBossWaveCondition(int waveId) {
  constexpr int kLastEarlyWave = 30;
  constexpr int kEarlyBossInterval = 10;
  constexpr int kLateBossInterval = 5;
  if (Game::NoEnemyMode() || waveId < 0) return false;
  const int publicNumber = waveId + 1;
  return publicNumber % (publicNumber <= kLastEarlyWave ? kEarlyBossInterval : kLateBossInterval) == 0;
}

// A wave is worth one point in the first tier, two in the second, and three from then on.
int WaveController::EarnedFriendshipPoints(int waves) {
  constexpr std::int64_t kWavesPerTier = 30;
  const auto beyond = [waves](std::int64_t wave) { return std::max<std::int64_t>(waves - wave, 0); };
  return Saturate(beyond(0) + beyond(kWavesPerTier) + beyond(2 * kWavesPerTier));
}
