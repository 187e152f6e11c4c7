#include "battle/units/monster.h"
#include "battle/waves/wave.h"
#include "cards/card_effects.h"
#include "cards/kind.h"

namespace {

// Resurrection, once merged, sends the opponent one big monster for each of its levels, one after another.
class ResurrectionCard final : public ShooterCard {
 public:
  // Seconds of real time between two monsters.
  float _resurrectionInterval = 1;

  DERIVED_RECORD(ResurrectionCard, ShooterCard, _resurrectionInterval)
};

class ResurrectionBehaviour final : public BehaviourOf<ResurrectionCard> {
  using BehaviourOf::BehaviourOf;

  void OnCardBeforeMerge(Cell&) override {
    if (!Game::IsPVPMode()) return;
    ShowReach(cell, cell.EnemyFieldSide->CornerSpawnPoint());
    // The cell owns the routine, because the merge switches this behaviour off.
    cell.Start(SpawnMonster());
  }

  Routine SpawnMonster() {
    const int count = cell.FieldLevel;
    Wave& wave = cell.EnemyFieldSide->GetWave();
    for (int i = 0; i < count && Game::GameStarted; ++i) {
      wave.SpawnAdditionalMonster(Monster::kBig, /*playVfx=*/true, /*playSfx=*/true);
      co_await RealMilliseconds(Truncate(definition._resurrectionInterval * 1000));
    }
  }
};

const Kind<ResurrectionCard, ShooterProjectile<>, ResurrectionBehaviour> kind(CardType::RESURRECTION);

}  // namespace
