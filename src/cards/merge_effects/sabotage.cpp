#include "battle/units/monster.h"
#include "cards/card_effects.h"
#include "cards/kind.h"
#include "shell/sounds_manager.h"

namespace Cards {
namespace {

// Sabotage, once merged, turns one of the leading monsters into a zombie for each of its levels. They stop and maul
// those behind them for a while, and are worth a different amount of mana ever after.
class SabotageCard final : public ShooterCard {
 public:
  int sabotageDamageId = -1;
  int manaMultiplierId = -1;
  int durationId = -1;

  DERIVED_RECORD(SabotageCard, ShooterCard, sabotageDamageId, manaMultiplierId, durationId)
};

class SabotageBehaviour final : public BehaviourOf<SabotageCard> {
  using BehaviourOf::BehaviourOf;

  void OnCardBeforeMerge(Cell&) override { TransformSelfUnitsToZombie(cell.FieldLevel); }

  void TransformSelfUnitsToZombie(int maxUnitsCount) {
    GetMonsters(*cell.FieldSide, targets_, /*unless=*/&WaveUnit::IsZombie);
    KeepFirst(targets_, maxUnitsCount);
    for (const Handle<WaveUnit>& unit : targets_) {
      Monster& monster = *AsMonster(*unit);
      monster.TransformToZombie(Value(definition.sabotageDamageId), Value(definition.durationId),
                                definition.DamageSource);
      monster.SetManaBountyMultiplier(Value(definition.manaMultiplierId) / 100);
      ShowReach(cell, monster.SpritePosition());
    }
    if (!targets_.empty() && IsLocalPlayers()) SoundsManager::PlaySabotageSound();
  }

  FieldSide::UnitList targets_;
};

const Kind<SabotageCard, ShooterProjectile<>, SabotageBehaviour> kind(CardType::SABOTAGE);

}  // namespace
}  // namespace Cards
