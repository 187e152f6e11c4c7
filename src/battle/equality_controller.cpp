/*
 * Keeps a running weight of the player's living wave and loses the match when it reaches the
 * limit. A match start resets the score, reads both thresholds from the balance data and, in
 * equality mode, connects to the wave's signals. A spawn then adds the unit's weight and a death
 * takes it away.
 */
#include "battle/equality_controller.h"

#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/units/wave_unit.h"
#include "battle/waves/wave.h"
#include "core/reset_each_run.h"
#include "gamedata/balance_data.h"

namespace {

const ResetEachRun reset(EqualityController::Score, EqualityController::MaxScore, EqualityController::DangerScore);

Wave& PlayerWave() { return Game::GameField->PlayerSide->GetWave(); }

// Spawn and death must weigh a unit alike, or the score would drift from what is alive.
int WeightOf(const WaveUnit& unit) {
  const BalanceData& balance = Game::GameBalance();
  return unit.IsBoss() ? balance.EqualityBossPlusScore : balance.EqualityMonsterPlusScore;
}

}  // namespace

EqualityController::EqualityController() {
  Game::OnGameStarted.Connect(*this, &EqualityController::OnGameStarted);
  Game::OnGameEnded.Connect(*this, [this] { OnGameEnded(); });
}

void EqualityController::OnGameStarted() {
  Score = 0;
  MaxScore = Game::GameBalance().EqualityMaxCount;
  DangerScore = Game::GameBalance().EqualityDangerAnimationScore;
  // A test match may start over one that never ended.
  OnGameEnded();
  // The disconnect above precedes this check, so handlers of an equality match don't last into
  // another mode.
  if (!Game::IsEqualityMode()) return;
  PlayerWave().OnUnitSpawned.Connect(*this, &EqualityController::OnUnitSpawned);
  PlayerWave().OnUnitDied.Connect(*this, &EqualityController::OnUnitDied);
}

void EqualityController::OnGameEnded() {
  PlayerWave().OnUnitSpawned.Disconnect(*this);
  PlayerWave().OnUnitDied.Disconnect(*this);
}

void EqualityController::OnUnitSpawned(const WaveUnit& unit) const {
  Score += WeightOf(unit);
  OnScoreUpdated.Raise();
  // Reaching the limit exactly already loses: 99 plus 1 against a maximum of 100.
  if (Score >= MaxScore) Game::Loss();
}

void EqualityController::OnUnitDied(const WaveUnit& unit) const {
  Score -= WeightOf(unit);
  OnScoreUpdated.Raise();
}
