#include "battle/units/monster.h"
#include "cards/card_effects.h"
#include "cards/kind.h"
#include "engine/particles/particles.h"
#include "shell/sounds_manager.h"

namespace {

// Mummy, once merged, turns one of the opponent's monsters into a tough mummy for each of its levels. Where there is no
// opponent it pays mana.
class MummyCard final : public ShooterCard {
 public:
  int mummyHPID = -1;
  int manaToTeammateID = -1;

  DERIVED_RECORD(MummyCard, ShooterCard, mummyHPID, manaToTeammateID)
};

class MummyBehaviour final : public BehaviourOf<MummyCard> {
  using BehaviourOf::BehaviourOf;

  void OnCardBeforeMerge(Cell&) override { Game::IsPVPMode() ? TransformEnemyUnitToMummy() : AddManaToCaster(); }

  void TransformEnemyUnitToMummy() {
    GetMonsters(*cell.EnemyFieldSide, targets_, /*unless=*/&WaveUnit::IsMummy);
    KeepRandom(targets_, cell.FieldLevel);
    for (const Handle<WaveUnit>& unit : targets_) {
      AsMonster(*unit)->TransformToMummy(Value(definition.mummyHPID) / 100 * unit->BaseWaveHealth);
      ShowReach(cell, unit->SpritePosition());
    }
    if (!targets_.empty() && IsLocalPlayers()) SoundsManager::PlayMummySound();
  }

  void AddManaToCaster() {
    PayMana(cell, Truncate(Value(definition.manaToTeammateID)));
    fountain_.Play();
  }

  FieldSide::UnitList targets_;
  Particles& fountain_ = AddCellEffect(cell, "effect_cards/mana_fountain");
};

const Kind<MummyCard, ShooterProjectile<>, MummyBehaviour> kind(CardType::MUMMY);

}  // namespace
