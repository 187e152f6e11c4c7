/*
 * Just before a merge, gathers the units of one side, keeps a random few and changes the health of
 * each by a percentage. PVP heals and every other mode hurts, while `NoEnemyMode` decides
 * separately whose units are taken. Bosses have their own attributes for both effects.
 */
#include "battle/units/look/unit_graphic.h"
#include "cards/card_effects.h"
#include "cards/kind.h"
#include "shell/sounds_manager.h"

namespace {

// Elixir, once merged, splashes one unit for each of its levels. An opponent's units gain a share of their health;
// a partner's, or the player's own when alone, lose one.
class ElixirCard final : public ShooterCard {
 public:
  int _healthIncreaseAttributeID = -1;
  int _bossHealthIncreaseAttributeID = -1;
  int _healthDecreaseAttributeID = -1;
  int _bossHealthDecreaseAttributeID = -1;

  DERIVED_RECORD(ElixirCard, ShooterCard, _healthIncreaseAttributeID, _bossHealthIncreaseAttributeID,
                 _healthDecreaseAttributeID, _bossHealthDecreaseAttributeID)
};

class ElixirBehaviour final : public BehaviourOf<ElixirCard> {
  using BehaviourOf::BehaviourOf;

  void OnCardBeforeMerge(Cell&) override {
    const bool heals = Game::IsPVPMode();
    (Game::NoEnemyMode() ? cell.FieldSide : cell.EnemyFieldSide)->GetUnitsOrder(targets_);
    // The field level is the upper limit, so a level 3 card splashes three units at most.
    KeepRandom(targets_, cell.FieldLevel);
    for (const Handle<WaveUnit>& unit : targets_) {
      ShowReach(cell, unit->SpritePosition());
      heals ? Heal(*unit) : Hurt(*unit);
    }
    if (!cell.FieldSide->IsPlayerSide()) return;
    heals ? SoundsManager::PlayElixirHealSound() : SoundsManager::PlayElixirDamageSound();
  }

  void Heal(WaveUnit& unit) const {
    const int share = unit.IsBoss() ? definition._bossHealthIncreaseAttributeID : definition._healthIncreaseAttributeID;
    // The share is of current health, not of the maximum: 10 percent of a unit at 200 adds 20.
    unit.Heal(unit.Health * Value(share) / 100, /*updateMaxHealth=*/true);
    unit.Graphic().PlayElixirHealEffect();
  }

  void Hurt(WaveUnit& unit) const {
    const int share = unit.IsBoss() ? definition._bossHealthDecreaseAttributeID : definition._healthDecreaseAttributeID;
    // Also a share of current health, so a weakened unit loses less. A critical chance of 0 keeps
    // the loss at exactly that share.
    unit.GetDamage(unit.Health * Value(share) / 100, definition.DamageSource, /*critPercent=*/100, /*critChance=*/0,
                   &cell);
    unit.Graphic().PlayElixirDamageEffect();
  }

  FieldSide::UnitList targets_;
};

const Kind<ElixirCard, ShooterProjectile<>, ElixirBehaviour> kind(CardType::ELIXIR);

}  // namespace
