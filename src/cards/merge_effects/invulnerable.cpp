#include "battle/units/unit_debuff_handler.h"
#include "cards/card_effects.h"
#include "cards/kind.h"
#include "shell/sounds_manager.h"

namespace {

// Invulnerable, once merged, shields one of the opponent's monsters for each of its levels. Where there is no opponent
// it takes a share of their full health from as many of its owner's.
class InvulnerableCard final : public ShooterCard {
 public:
  int durationAttributeID = -1;
  int damageAttributeID = -1;

  DERIVED_RECORD(InvulnerableCard, ShooterCard, durationAttributeID, damageAttributeID)
};

class InvulnerableBehaviour final : public BehaviourOf<InvulnerableCard> {
  using BehaviourOf::BehaviourOf;

  void OnCardBeforeMerge(Cell&) override { Game::IsPVPMode() ? MakeUnitsInvulnerable() : DealDamageToUnits(); }

  void MakeUnitsInvulnerable() {
    GetMonsters(*cell.EnemyFieldSide, targets_, /*unless=*/&WaveUnit::IsInvulnerable);
    KeepRandom(targets_, cell.FieldLevel);
    for (const Handle<WaveUnit>& unit : targets_) {
      ShowReach(cell, unit->SpritePosition());
      unit->DebuffHandler().SetInvulnerable(Value(definition.durationAttributeID));
    }
    if (!targets_.empty() && IsLocalPlayers()) SoundsManager::PlayInvulnerableSound();
  }

  void DealDamageToUnits() {
    GetMonsters(*cell.FieldSide, targets_);
    KeepRandom(targets_, cell.FieldLevel);
    for (const Handle<WaveUnit>& unit : targets_) {
      ShowReach(cell, unit->SpritePosition());
      unit->GetDamage(Value(definition.damageAttributeID) * unit->MaxHealth / 100, definition.DamageSource);
    }
  }

  FieldSide::UnitList targets_;
};

const Kind<InvulnerableCard, ShooterProjectile<>, InvulnerableBehaviour> kind(CardType::INVULNERABLE);

}  // namespace
